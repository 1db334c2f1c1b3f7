// Colours with straight alpha, each channel from 0 to 1, and ways to blend them.
#pragma once

#include "Toolkit/geometry.h"

#include <initializer_list>
#include <span>

namespace art {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }
    constexpr Colour lit(double brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
};

constexpr Colour rgb(unsigned hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Colour mix(Colour from, Colour to, double t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

// `light`, as far as it is opaque, added to `base`.
constexpr Colour operator+(Colour base, Colour light) {
    return {base.r + light.r * light.a, base.g + light.g * light.a, base.b + light.b * light.a, base.a};
}

struct Stop {
    double at;
    Colour colour;
};

// The colour at `t` of a gradient whose stops are in rising order.
constexpr Colour ramp(std::initializer_list<Stop> stops, double t) {
    const Stop* before = stops.begin();
    if (t <= before->at)
        return before->colour;
    for (const Stop& stop : stops) {
        if (t < stop.at)
            return mix(before->colour, stop.colour, (t - before->at) / (stop.at - before->at));
        before = &stop;
    }
    return before->colour;
}

// The colour at `t` (0 to 1) of a gradient through evenly spaced hexadecimal colours.
constexpr Colour spectrum(std::span<const unsigned> colours, double t) {
    const double scaled = saturate(t) * static_cast<double>(colours.size() - 1);
    const std::size_t lower = std::min(static_cast<std::size_t>(scaled), colours.size() - 2);
    return mix(rgb(colours[lower]), rgb(colours[lower + 1]), scaled - static_cast<double>(lower));
}

} // namespace art
