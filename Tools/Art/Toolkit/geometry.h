// Points in logical units (y grows downwards, angles are degrees clockwise) and the small maths of shading.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

constexpr double PI = std::numbers::pi;

struct Vec {
    double x = 0;
    double y = 0;
};

using Points = std::vector<Vec>;

// clang-format off
constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
constexpr Vec operator/(Vec a, double k) { return {a.x / k, a.y / k}; }
constexpr double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double length(Vec a) { return std::sqrt(dot(a, a)); }

constexpr double radians(double degrees) { return degrees * PI / 180; }
constexpr double saturate(double value) { return std::clamp(value, 0.0, 1.0); }
constexpr double mix(double a, double b, double t) { return a + (b - a) * t; }
constexpr Vec mix(Vec a, Vec b, double t) { return a + (b - a) * t; }
// clang-format on

// 0 at `from`, 1 at `to` and eased between; `from` may be the greater.
constexpr double smoothStep(double from, double to, double value) {
    const double t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// 1 at distance 0, about a third at `width`, next to nothing at twice that.
inline double bell(double distance, double width) {
    return std::exp(-distance * distance / (width * width));
}

inline Vec polar(double radius, double degrees) {
    return {radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees))};
}

inline Vec rotate(Vec point, double degrees) {
    const Vec turn = polar(1, degrees);
    return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
}

struct Bounds {
    Vec low;
    Vec high;

    constexpr Bounds grown(double margin) const { return {low - Vec{margin, margin}, high + Vec{margin, margin}}; }
};

} // namespace art
