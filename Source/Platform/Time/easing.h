// Easing curves: each maps the share of a tween's time that has passed to the share of its way, both 0 to 1.
#pragma once

#include <cmath>

namespace kelbrin {

using Easing = double (*)(double);

namespace easing {

constexpr double linear(double t) {
    return t;
}
constexpr double inQuad(double t) {
    return t * t;
}
constexpr double outQuad(double t) {
    return t * (2 - t);
}
constexpr double inOutQuad(double t) {
    return t < 0.5 ? inQuad(2 * t) / 2 : 0.5 + outQuad(2 * t - 1) / 2;
}
inline double inExpo(double t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
inline double outExpo(double t) {
    return 1 - inExpo(1 - t);
}
inline double inOutExpo(double t) {
    return t < 0.5 ? inExpo(2 * t) / 2 : 0.5 + outExpo(2 * t - 1) / 2;
}

} // namespace easing
} // namespace kelbrin
