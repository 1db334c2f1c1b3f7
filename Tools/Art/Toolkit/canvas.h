// A picture being painted, addressed in logical units from its centre whatever its resolution.
#pragma once

#include "Toolkit/colour.h"
#include "Toolkit/shape.h"

namespace art {

enum class Blend {
    Over,
    Add,   // As light: brightens what is there.
    Under, // Behind what is there.
    Atop,  // Only on what is there.
    Erase, // Takes away as much as the paint is opaque.
};

// Gives the colour at a point.
using Shader = std::function<Colour(Vec)>;

class Canvas {
public:
    // Premultiplied by its alpha.
    struct Pixel {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 0;
    };

    // Transparent, `width` x `height` units with `scale` pixels to the unit.
    Canvas(int width, int height, int scale);

    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    int columns() const { return width_ * scale_; }
    int rows() const { return height_ * scale_; }
    Bounds bounds() const { return {{-width_ / 2.0, -height_ / 2.0}, {width_ / 2.0, height_ / 2.0}}; }
    const Pixel& pixel(int column, int row) const { return pixels_[row * columns() + column]; }
    // An empty canvas like this one, to paint on apart and `draw` back.
    Canvas layer() const { return {width_, height_, scale_}; }

    void shade(const Shader& shader, Blend blend = Blend::Over);
    void shade(Bounds area, const Shader& shader, Blend blend = Blend::Over);
    void fill(const Shape& shape, Colour colour, Blend blend = Blend::Over);
    void fill(const Shape& shape, const Shader& shader, Blend blend = Blend::Over);
    // `other` has the same scale.
    void draw(const Canvas& other, Vec centre = {}, Blend blend = Blend::Over, double opacity = 1);

    // `radius` is the standard deviation in units.
    Canvas blurred(double radius) const;
    // At a lower scale, which divides this one's.
    Canvas reduced(int scale) const;

private:
    template <typename Visit>
    void forEachPixel(Bounds area, Visit visit);

    int width_;
    int height_;
    int scale_;
    std::vector<Pixel> pixels_;
};

} // namespace art
