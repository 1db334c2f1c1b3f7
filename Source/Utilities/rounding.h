// How the game rounds a number that it shows or logs, so that every screen gives a score the same figure.
#pragma once

#include <cmath>

namespace kelbrin::vorthane {

// The nearest whole number, halves upwards.
inline double nearestWholeNumber(double value) {
    return std::floor(value + 0.5);
}

} // namespace kelbrin::vorthane
