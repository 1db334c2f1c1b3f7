// What the craft are made of. Each family of enemies keeps to one paint, so that it is known at a glance.
#pragma once

#include "Toolkit/brushes.h"

namespace art {

// Pixels to the unit at which craft are painted.
constexpr int CRAFT_SCALE = 4;

// clang-format off
//                              shadow         body           light          gloss
constexpr Material CERAMIC  = {rgb(0x39466e), rgb(0xbcc9e2), rgb(0xffffff), 0.4};
constexpr Material COBALT   = {rgb(0x0c1648), rgb(0x2a56c8), rgb(0x86b6ff), 0.7};
constexpr Material STEEL    = {rgb(0x232a40), rgb(0x8894ae), rgb(0xf0f6ff), 0.8};
constexpr Material CHROME   = {rgb(0x56648c), rgb(0xd0dcf2), rgb(0xffffff), 1.0}; // Cutting edges.
constexpr Material GUNMETAL = {rgb(0x0d101e), rgb(0x39425e), rgb(0x8d9bc0), 0.5};
constexpr Material CARBON   = {rgb(0x06070f), rgb(0x181c30), rgb(0x46506f), 0.3};
constexpr Material GLASS    = {rgb(0x040a20), rgb(0x0e3070), rgb(0x58c4ff), 1.3};
constexpr Material CRIMSON  = {rgb(0x42061c), rgb(0xdc2434), rgb(0xff9a7c), 0.8}; // Rammers.
constexpr Material AMETHYST = {rgb(0x2c1268), rgb(0x9a58f4), rgb(0xe8c8ff), 0.8}; // Shooters.
constexpr Material COPPER   = {rgb(0x481408), rgb(0xe8741e), rgb(0xffd48c), 0.7}; // Bombers.
constexpr Material SLATE    = {rgb(0x16283a), rgb(0x5c869c), rgb(0xcdeef6), 0.5}; // Barriers.
constexpr Material MAGENTA  = {rgb(0x3a0836), rgb(0xcc2c8c), rgb(0xffa4d4), 0.7}; // Harriers.
constexpr Material AZURE    = {rgb(0x0c2268), rgb(0x2f8cf4), rgb(0xb4e6ff), 0.9};
constexpr Material GOLD     = {rgb(0x4a2604), rgb(0xeab01e), rgb(0xfff4b0), 0.9};
constexpr Material BONE     = {rgb(0x4c3848), rgb(0xd8ccc4), rgb(0xfffcf2), 0.5};
// clang-format on

// The fleet's own lights, which must not be taken for a power level's.
constexpr Energy RUNNING_LIGHT = {rgb(0x3050e8), rgb(0x8cacff), rgb(0xe4ecff)};

constexpr Relief PLATE = {.bevel = 1.1};
constexpr Relief SLAB = {.bevel = 2.2, .shadow = 2.6};
constexpr Relief INLAY = {.bevel = 0.5, .outline = 0.3, .shadow = 0};
// Sloping all the way up to a ridge.
constexpr Relief BLADE = {.bevel = 99, .slope = 0.5};

constexpr Relief domed(double radius) {
    return {.bevel = 0, .dome = radius, .shadow = 2};
}

} // namespace art
