/*
 * Converts a canvas, whose colours are stored multiplied by their alpha, to 8-bit RGBA rows and
 * hands them to libpng's simplified writer. Colour and alpha may come from different pixels: a
 * neighbour can lend its colour, while alpha is read from the pixel itself.
 */
#include "Toolkit/pngWriter.h"

#include <png.h>
#include <stdexcept>

namespace art {
namespace {

// Half of one 8-bit step, the least alpha that toByte rounds up to 1; a pixel below it is written
// with alpha 0.
constexpr float FAINTEST = 0.5f / 255;

// Filtering mixes in the colour of transparent pixels, so they take their neighbours'; black would leave a dark fringe.
Canvas::Pixel colourSource(const Canvas& canvas, int column, int row) {
    if (canvas.pixel(column, row).a >= FAINTEST)
        return canvas.pixel(column, row);
    Canvas::Pixel strongest;
    for (int y = std::max(0, row - 1); y <= std::min(canvas.rows() - 1, row + 1); ++y) {
        for (int x = std::max(0, column - 1); x <= std::min(canvas.columns() - 1, column + 1); ++x) {
            if (canvas.pixel(x, y).a > strongest.a)
                strongest = canvas.pixel(x, y);
        }
    }
    return strongest;
}

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
png_byte toByte(float value) {
    return static_cast<png_byte>(saturate(value) * 255 + 0.5);
}

} // namespace

void writePng(const Canvas& canvas, const std::filesystem::path& file) {
    std::vector<png_byte> bytes;
    for (int row = 0; row < canvas.rows(); ++row) {
        for (int column = 0; column < canvas.columns(); ++column) {
            const Canvas::Pixel source = colourSource(canvas, column, row);
            // A red of 0.25 at alpha 0.5 is written as 0.5. When no neighbour is visible either,
            // the colour is 0 and nothing is divided by a vanishing alpha.
            for (const float channel : {source.r, source.g, source.b})
                bytes.push_back(source.a >= FAINTEST ? toByte(channel / source.a) : 0);
            bytes.push_back(toByte(canvas.pixel(column, row).a));
        }
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(canvas.columns()),
                    .height = static_cast<png_uint_32>(canvas.rows()),
                    .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
}

} // namespace art
