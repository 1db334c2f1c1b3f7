// The colours that all the art shares.
#pragma once

#include "Toolkit/colour.h"

#include <array>

namespace art {

constexpr Colour WHITE = rgb(0xffffff);
constexpr Colour BLACK = rgb(0x000000);
constexpr Colour CLEAR = {0, 0, 0, 0};
constexpr Colour INK = rgb(0x070914); // Outlines and seams.

// A kind of light, from its faint fringe to its heart.
struct Energy {
    Colour deep;
    Colour body;
    Colour hot;

    // Heat 0 is nothing, 0.5 the body colour and 1 white.
    constexpr Colour at(double heat) const {
        return ramp({{0, deep.faded(0)}, {0.25, deep.faded(0.65)}, {0.5, body}, {0.78, hot}, {1, WHITE}}, heat);
    }
};

constexpr Energy TURBO = {rgb(0xe08a00), rgb(0xffd21e), rgb(0xfff7ae)};
constexpr Energy HYPER = {rgb(0x0a9e3c), rgb(0x46f254), rgb(0xd0ffbe)};
constexpr Energy ULTRA = {rgb(0x0878e6), rgb(0x22e0ff), rgb(0xc6faff)};
constexpr Energy DANGER = {rgb(0xc40a1e), rgb(0xff3b2e), rgb(0xffc0a0)};
constexpr Energy FIRE = {rgb(0xd82c08), rgb(0xff8a1c), rgb(0xffe9a0)};
constexpr Energy PINK = {rgb(0xd0107c), rgb(0xff4fb8), rgb(0xffcdee)};
constexpr Energy VIOLET = {rgb(0x6420e0), rgb(0xb05cff), rgb(0xe9d2ff)};

struct PowerLevel {
    const char* name;
    Energy energy;
};

constexpr std::array<PowerLevel, 3> POWER_LEVELS = {{{"Turbo", TURBO}, {"Hyper", HYPER}, {"Ultra", ULTRA}}};

} // namespace art
