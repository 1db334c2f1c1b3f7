// The pixels of a sheet that the build has drawn.
#pragma once

#include <png.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace art {

// The constructor decodes the whole file, and nothing changes the image afterwards, so pixels can
// be read in any order.
class GeneratedImage {
public:
    struct Pixel {
        png_byte red = 0;
        png_byte green = 0;
        png_byte blue = 0;
        png_byte alpha = 0;

        bool operator==(const Pixel&) const = default;
    };

    // `scale` is 1 or 2 pixels to the unit.
    GeneratedImage(const std::string& name, int scale) {
        const std::string file =
            VORTHANE_BUILD_DIR "/Assets/Images/Profile3/" + name + (scale == 2 ? "@2x.png" : ".png");
        png_image image = {.version = PNG_IMAGE_VERSION};
        if (!png_image_begin_read_from_file(&image, file.c_str()))
            throw std::runtime_error("cannot read " + file);
        // Set between the two read calls, the format makes libpng convert the file's own pixels to
        // four bytes each, in the order of Pixel's fields.
        image.format = PNG_FORMAT_RGBA;
        width_ = static_cast<int>(image.width);
        height_ = static_cast<int>(image.height);
        pixels_.resize(image.width * image.height);
        png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr);
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // Clear beyond the image.
    Pixel at(int x, int y) const {
        // Without the check on x, a column past the right edge would read the next row: in an
        // image 10 wide, (10, 2) would be element 30, which is (0, 3).
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? Pixel{} : pixels_[y * width_ + x];
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace art
