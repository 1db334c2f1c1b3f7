// A flat figure made of closed contours, which knows how far any point is from its edge.
#pragma once

#include "Toolkit/geometry.h"

#include <functional>

namespace art {

class Shape {
public:
    struct Contour {
        Points points;
        bool hole = false; // Cut out of the contours before it.
    };

    Shape() = default;
    explicit Shape(Points points) : contours_{{std::move(points)}} {}

    const std::vector<Contour>& contours() const { return contours_; }
    Bounds bounds() const;
    // Negative inside.
    double distance(Vec point) const;

    Shape mapped(const std::function<Vec(Vec)>& map) const;
    Shape moved(Vec by) const;
    Shape rotated(double degrees) const;
    Shape scaled(double x, double y) const;
    // This and its mirror image in x = 0.
    Shape paired() const;
    // `count` copies evenly spaced round the origin.
    Shape around(int count) const;
    // With every corner cut back by up to `radius` and curved.
    Shape rounded(double radius) const;

    Shape operator+(const Shape& other) const;
    Shape operator-(const Shape& hole) const;

private:
    std::vector<Contour> contours_;
};

Shape polygon(Points points);
// The figure whose right half runs through `half` from top to bottom, and whose left half mirrors it.
Shape symmetric(Points half);
Shape ellipse(Vec centre, double radiusX, double radiusY);
Shape circle(Vec centre, double radius);
Shape ring(Vec centre, double inner, double outer);
Shape box(Vec centre, double width, double height, double cornerRadius = 0);
// A piece of a ring round the origin.
Shape arc(double inner, double outer, double fromDegrees, double toDegrees);
// Round the origin, its first corner at `degrees`.
Shape regular(int corners, double radius, double degrees = -90);
Shape star(int points, double inner, double outer, double degrees = -90);
// A line with round ends and joints.
Shape line(const Points& points, double width);

} // namespace art
