#pragma once

namespace kelbrin {

// Channels run from 0 to 255 and may carry fractions, as products of tints do.
struct Color {
    double r = 255;
    double g = 255;
    double b = 255;
    double a = 255;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

} // namespace kelbrin
