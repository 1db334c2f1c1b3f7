// How a command reports: one JSON object a line.
#pragma once

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

namespace kelbrin::vorthane::pilot {

// Its keys stay in the order in which they are given.
using JsonLine = nlohmann::ordered_json;

// Flushed, so that a crash loses nothing.
inline void print(const JsonLine& line) {
    std::cout << line.dump() << std::endl;
}

inline double toHundredths(double value) {
    return std::round(value * 100) / 100;
}

} // namespace kelbrin::vorthane::pilot
