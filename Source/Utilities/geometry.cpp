/*
 * Computes directions and converts units, passing each result through wrap to bring it into one
 * full turn.
 */
#include "Utilities/geometry.h"

#include <cmath>
#include <numbers>

namespace kelbrin::vorthane::geometry {
namespace {

constexpr double FULL_TURN_RADIANS = 2 * std::numbers::pi;
constexpr double FULL_TURN_DEGREES = 360;

// Floor rounds down, so negatives come out positive too: -90 in a period of 360 gives -90 + 360 =
// 270.
double wrap(double value, double period) {
    const double wrapped = value - std::floor(value / period) * period;
    // A tiny negative value rounds up to the period itself.
    return wrapped < period ? wrapped : 0;
}

} // namespace

// Screen y grows downwards, so up is from.y - to.y. Passing x first measures from the vertical: a
// point straight to the right gives pi / 2.
double angleBetweenTwoPoints(Point from, Point to) {
    return wrap(std::atan2(to.x - from.x, from.y - to.y), FULL_TURN_RADIANS);
}

double convertDegreesToRadians(double degrees) {
    return wrap(degrees / FULL_TURN_DEGREES * FULL_TURN_RADIANS, FULL_TURN_RADIANS);
}

double convertRadiansToDegrees(double radians) {
    return wrap(radians / FULL_TURN_RADIANS * FULL_TURN_DEGREES, FULL_TURN_DEGREES);
}

} // namespace kelbrin::vorthane::geometry
