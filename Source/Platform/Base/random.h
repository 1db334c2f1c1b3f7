#pragma once

#include <cstdint>
#include <random>

namespace kelbrin {

// The one random generator. It does its own scaling because the standard distributions differ between libraries.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    // Uniform in [0, 1).
    double fraction() { return static_cast<double>(generator_() >> 11) * 0x1p-53; }
    // Uniform over the whole numbers from `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }
    bool coinFlip() { return between(0, 1) == 1; }

    template <class List>
    const auto& oneOf(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::mt19937_64 generator_;
};

} // namespace kelbrin
