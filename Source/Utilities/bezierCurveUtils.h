// Bezier curves of one to four control points: their points, derivatives and arc lengths.
#pragma once

#include "Platform/Base/geometry.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace kelbrin::vorthane {

inline double length(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

// A fixed point, a straight line, a quadratic or a cubic, by its number of control points.
class Curve {
public:
    explicit Curve(Point p0) : points_{p0}, size_(1) {}
    Curve(Point p0, Point p1) : points_{p0, p1}, size_(2) {}
    Curve(Point p0, Point p1, Point p2) : points_{p0, p1, p2}, size_(3) {}
    Curve(Point p0, Point p1, Point p2, Point p3) : points_{p0, p1, p2, p3}, size_(4) {}

    std::span<const Point> points() const { return {points_.data(), size_}; }
    std::span<Point> points() { return {points_.data(), size_}; }
    Point start() const { return points().front(); }
    Point end() const { return points().back(); }

private:
    std::array<Point, 4> points_;
    std::size_t size_;
};

namespace bezierCurveUtils {

// The point at `t`, which is held within 0 to 1.
Point calculateCoordinates(const Curve& curve, double t);

// The curve whose point at t is the velocity of `curve` at t.
Curve createDerivativeCurve(const Curve& curve);

// The arc length from the start to `t`, which is held within 0 to 1.
double calculateLengthOfCurve(const Curve& curve, double t);

} // namespace bezierCurveUtils
} // namespace kelbrin::vorthane
