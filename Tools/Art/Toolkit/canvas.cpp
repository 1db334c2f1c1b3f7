/*
 * Holds a picture as premultiplied float pixels and changes it by blending. Shading and filling
 * turn an area in units into a range of pixels, ask the shader for a colour at each pixel's
 * centre, premultiply it and blend it in. Drawing, blurring and reducing work on the stored pixels
 * directly, which premultiplied values allow without colour leaking out of transparent ones.
 */
#include "Toolkit/canvas.h"

#include <cstdint>
#include <memory>

namespace art {
namespace {

using Pixel = Canvas::Pixel;

Pixel operator*(Pixel pixel, float k) {
    return {pixel.r * k, pixel.g * k, pixel.b * k, pixel.a * k};
}

Pixel operator+(Pixel a, Pixel b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Channels are cut to 0..1 before the multiplication, so light that shaders pile up beyond 1 ends
// here: red 1.2 at alpha 0.5 is stored as 0.5. No channel can then exceed its alpha.
Pixel premultiplied(Colour colour) {
    const auto channel = [](double value) { return static_cast<float>(saturate(value)); };
    return Pixel{channel(colour.r), channel(colour.g), channel(colour.b), 1} * channel(colour.a);
}

Pixel blended(Pixel below, Pixel paint, Blend blend) {
    switch (blend) {
    case Blend::Over: return paint + below * (1 - paint.a);
    case Blend::Under: return below + paint * (1 - below.a);
    // The alphas add up to `below.a` again, so the opacity stays as it was.
    case Blend::Atop: return paint * below.a + below * (1 - paint.a);
    case Blend::Erase: return below * (1 - paint.a);
    case Blend::Add: break;
    }
    // Straight alpha cannot hold a colour brighter than its opacity, so piled-up light also covers more.
    const Pixel sum = below + paint;
    // Two layers of pure blue at alpha 0.5 cover 0.75 together, but their blue adds up to 1, so
    // alpha becomes 1. Cutting the channels to alpha keeps the pixel validly premultiplied.
    const float alpha = std::min(1.0f, std::max({sum.a - below.a * paint.a, sum.r, sum.g, sum.b}));
    return {std::min(sum.r, alpha), std::min(sum.g, alpha), std::min(sum.b, alpha), alpha};
}

// Blurs along the rows and gives the result transposed, so that two passes blur both ways.
std::vector<Pixel> blurRows(const std::vector<Pixel>& pixels, int columns, int rows, double deviation) {
    const int reach = static_cast<int>(std::ceil(3 * deviation));
    std::vector<float> weights;
    float total = 0;
    // The factor sqrt2 turns the width that `bell` takes into a standard deviation; beyond three
    // deviations the weights are negligible.
    for (int i = -reach; i <= reach; ++i)
        total += weights.emplace_back(static_cast<float>(bell(i, deviation * std::numbers::sqrt2)));

    std::vector<Pixel> result(pixels.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Pixel sum;
            // Neighbours beyond the edge are left out while the sum is still divided by the full
            // total, so they count as transparent and the picture fades towards its border.
            for (int i = std::max(0, column - reach); i <= std::min(columns - 1, column + reach); ++i)
                sum = sum + pixels[row * columns + i] * weights[i - column + reach];
            result[column * rows + row] = sum * (1 / total);
        }
    }
    return result;
}

} // namespace

// The pixel count comes from columns() and rows(), which read the three sizes, so `pixels_` must
// stay declared after them.
Canvas::Canvas(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale), pixels_(static_cast<std::size_t>(columns()) * rows()) {}

template <typename Visit>
void Canvas::forEachPixel(Bounds area, Visit visit) {
    const Vec corner = bounds().low;
    const Vec low = (area.low - corner) * scale_;
    const Vec high = (area.high - corner) * scale_;
    // Clamps before the cast, as converting a double too large for an int is undefined. An area
    // wholly off the canvas gives an empty range.
    const auto within = [](double value, int limit) { return static_cast<int>(std::clamp<double>(value, 0, limit)); };
    // The added 1 takes in the pixel that the far edge cuts: on a canvas 10 units wide at scale 4,
    // an area from -2 to 2 visits columns 12 to 28.
    for (int row = within(low.y, rows()); row < within(high.y + 1, rows()); ++row) {
        for (int column = within(low.x, columns()); column < within(high.x + 1, columns()); ++column)
            visit(pixels_[row * columns() + column], corner + Vec{column + 0.5, row + 0.5} / scale_);
    }
}

void Canvas::shade(const Shader& shader, Blend blend) {
    shade(bounds(), shader, blend);
}

void Canvas::shade(Bounds area, const Shader& shader, Blend blend) {
    forEachPixel(area, [&](Pixel& pixel, Vec point) { pixel = blended(pixel, premultiplied(shader(point)), blend); });
}

void Canvas::fill(const Shape& shape, Colour colour, Blend blend) {
    const Shader flat = [=](Vec) { return colour; };
    fill(shape, flat, blend);
}

void Canvas::fill(const Shape& shape, const Shader& shader, Blend blend) {
    const Shader covered = [&](Vec point) {
        // Runs from 0 to 1 over one pixel, with 0.5 on the edge itself: at scale 4, a point 0.1
        // units outside gets 0.1.
        const double coverage = saturate(0.5 - shape.distance(point) * scale_);
        // The shader is called only for covered points, which `lamp` relies on when it measures
        // thickness. Transparent paint changes nothing under any blend.
        return coverage > 0 ? shader(point).faded(coverage) : Colour{}.faded(0);
    };
    shade(shape.bounds().grown(1), covered, blend);
}

void Canvas::draw(const Canvas& other, Vec centre, Blend blend, double opacity) {
    const Vec corner = (centre + other.bounds().low - bounds().low) * scale_;
    // Rounds to whole pixels, so that `other` is copied without resampling; whatever hangs over
    // the edge is cut off by the loops.
    const int left = static_cast<int>(std::lround(corner.x));
    const int top = static_cast<int>(std::lround(corner.y));
    for (int row = std::max(0, top); row < std::min(rows(), top + other.rows()); ++row) {
        for (int column = std::max(0, left); column < std::min(columns(), left + other.columns()); ++column) {
            Pixel& below = pixels_[row * columns() + column];
            below = blended(below, other.pixel(column - left, row - top) * static_cast<float>(opacity), blend);
        }
    }
}

Canvas Canvas::blurred(double radius) const {
    Canvas result = layer();
    const double deviation = radius * scale_;
    // The first pass returns the picture transposed, hence the swapped counts in the second, which
    // turns it back.
    result.pixels_ = blurRows(blurRows(pixels_, columns(), rows(), deviation), rows(), columns(), deviation);
    return result;
}

Canvas Canvas::reduced(int scale) const {
    Canvas result(width_, height_, scale);
    const int factor = scale_ / scale;
    const float share = 1.0f / static_cast<float>(factor * factor);
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            // The division must come first, as it picks the row: with a factor of 4, row 7 goes to
            // row 1. Each pixel gathers factor * factor shares, 16 here.
            Pixel& sum = result.pixels_[row / factor * result.columns() + column / factor];
            sum = sum + pixel(column, row) * share;
        }
    }
    return result;
}

} // namespace art
