/*
 * Reads PNG files through libpng's simplified interface, first the header and then, if asked, the
 * pixels. Each call opens the file anew with a short-lived reader, which frees libpng's state as
 * it goes. Failures come out as a FatalError that names the image.
 */
#include "Platform/Desktop/pngFile.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Display/graphics.h"

#include <fmt/core.h>
#include <png.h>

namespace kelbrin::pngFile {
namespace {

class Reader {
public:
    // The path is kept by reference, so it must outlive the reader.
    Reader(const Assets& assets, const std::string& path) : path_(path) {
        require(png_image_begin_read_from_file(&image_, assets.locate(path).c_str()));
    }
    ~Reader() { png_image_free(&image_); }

    // Known before a byte of pixels is read, which matters: a header can ask for gigabytes.
    Size size() const {
        if (image_.width > LARGEST_IMAGE_SIDE || image_.height > LARGEST_IMAGE_SIDE) {
            throw FatalError(fmt::format("The image {} is {} x {} pixels, larger than the {} x {} that the game takes.",
                                         path_, image_.width, image_.height, LARGEST_IMAGE_SIDE, LARGEST_IMAGE_SIDE));
        }
        return {static_cast<double>(image_.width), static_cast<double>(image_.height)};
    }

    sdl::Surface readPixels() {
        // Goes through the size check, so an oversized image throws before its surface is
        // allocated.
        const Size pixels = size();
        sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_RGBA32)};
        // Bytes in the order R, G, B, A whatever the file holds, to match the surface. It must be
        // set before the read is finished.
        image_.format = PNG_FORMAT_RGBA;
        // The surface is tested first, so that libpng is not given the pixels of one that could
        // not be made.
        require(surface && png_image_finish_read(&image_, nullptr, surface->pixels, surface->pitch, nullptr));
        return surface;
    }

private:
    void require(bool hasWorked) const {
        if (!hasWorked) {
            throw FatalError(fmt::format("The image {} is damaged: {}", path_, image_.message));
        }
    }

    const std::string& path_;
    // libpng wants the version set and the rest zero before it begins.
    png_image image_{.version = PNG_IMAGE_VERSION};
};

} // namespace

Size sizeOf(const Assets& assets, const std::string& path) {
    return Reader{assets, path}.size();
}

sdl::Surface decode(const Assets& assets, const std::string& path) {
    return Reader{assets, path}.readPixels();
}

} // namespace kelbrin::pngFile
