// Repeatable randomness: the same arguments always give the same value.
#pragma once

#include "Toolkit/geometry.h"

#include <cstdint>

namespace art {

// From 0 up to 1.
constexpr double hash(int a, int b = 0, int c = 0, int d = 0) {
    std::uint32_t bits = 0x9e3779b9;
    for (const int value : {a, b, c, d}) {
        bits = (bits ^ static_cast<std::uint32_t>(value)) * 0x85ebca6b;
        bits = (bits ^ bits >> 15) * 0xc2b2ae35;
        bits ^= bits >> 13;
    }
    return bits / 4294967296.0;
}

// Smooth noise from 0 to 1 with features about one unit across.
inline double smoothNoise(Vec point, int seed) {
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    const double across = smoothStep(0, 1, point.x - x);
    return mix(mix(hash(x, y, seed), hash(x + 1, y, seed), across),
               mix(hash(x, y + 1, seed), hash(x + 1, y + 1, seed), across), smoothStep(0, 1, point.y - y));
}

} // namespace art
