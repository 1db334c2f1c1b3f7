#include "Platform/Desktop/pngFile.h"

#include "Platform/Base/fatalError.h"

#include <fmt/core.h>
#include <png.h>

namespace kelbrin::pngFile {
namespace {

class Reader {
public:
    Reader(const Assets& assets, const std::string& path) : path_(path) {
        require(png_image_begin_read_from_file(&image_, assets.locate(path).c_str()));
    }
    ~Reader() { png_image_free(&image_); }

    int width() const { return static_cast<int>(image_.width); }
    int height() const { return static_cast<int>(image_.height); }

    sdl::Surface readPixels() {
        sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32)};
        image_.format = PNG_FORMAT_RGBA;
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
    png_image image_{.version = PNG_IMAGE_VERSION};
};

} // namespace

Size sizeOf(const Assets& assets, const std::string& path) {
    const Reader reader{assets, path};
    return {static_cast<double>(reader.width()), static_cast<double>(reader.height())};
}

sdl::Surface decode(const Assets& assets, const std::string& path) {
    return Reader{assets, path}.readPixels();
}

} // namespace kelbrin::pngFile
