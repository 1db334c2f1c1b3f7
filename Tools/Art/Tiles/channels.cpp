/*
 * Measures how far a point of a tile lies from the bank of its channel: negative in the channel,
 * positive on the ground. A frame number is first turned into a half width for each edge, and the
 * open edges are then joined by a bend, a straight run or a central pool. An edge's half width
 * depends only on its join letter, so edges with equal letters fit together.
 */
#include "Tiles/channels.h"

#include "Tiles/tileSheet.h"

#include <array>

namespace art {
namespace {

constexpr double NARROW = 5.5;
constexpr double WIDE = 9;
constexpr double POOL_RADIUS = 14;

// The join group of each frame's left, right, top and bottom edge: the maps only set equal letters together.
// clang-format off
constexpr const char* JOINS[BODY_FRAMES] = {
    "AAPP", "CCPP", "AAQQ", "BBPP", "AEPR", "EAPP", "ADRP", "DAPP",
    "ABPQ", "BAPQ", "ABQP", "BAQP", "CDPP", "DCPR", "CEPP", "ECRP",
    "ABQQ", "BBPQ", "BAQQ", "BBQP", "ACRR", "EEPP", "DDPP", "CAPP",
    "BAQQ", "BBQP", "ABQQ", "BBPQ", "CBPP", "DDPQ", "BCRR", "EEQP",
    "ABPP", "AAPQ", "BAPP", "AAQP", "BARR", "AAPP", "CAPP", "DAPQ",
};
// clang-format on

double halfWidthOf(char group) {
    // The other letters give 0, which marks an edge as closed.
    switch (group) {
    case 'B':
    case 'Q': return NARROW;
    case 'D':
    case 'E':
    case 'R': return WIDE;
    default: return 0;
    }
}

struct Mouth {
    Vec outwards;
    double halfWidth;
};

// A quarter circle round the corner between two mouths.
double fromBend(const Mouth& first, const Mouth& second, Vec point) {
    // Works only for mouths at right angles. `turned` is 0 at the first mouth and 1 at the second,
    // so the width passes smoothly between them.
    const Vec fromCorner = point - (first.outwards + second.outwards) * HALF_TILE;
    const double turned = std::atan2(-dot(fromCorner, first.outwards), -dot(fromCorner, second.outwards)) / (PI / 2);
    return std::abs(length(fromCorner) - HALF_TILE) - mix(first.halfWidth, second.halfWidth, smoothStep(0, 1, turned));
}

// Like the smaller of the two, but with the corner where they meet rounded off.
double merged(double first, double second) {
    constexpr double FILLET = 6;
    // Two equal distances of 3 give 1.5; once they differ by 6 or more, the smaller is returned
    // unchanged.
    const double overlap = saturate(1 - std::abs(first - second) / FILLET);
    return std::min(first, second) - overlap * overlap * FILLET / 4;
}

} // namespace

Crossings crossingsOf(int frame) {
    // Frames count from 1.
    const char* groups = JOINS[frame - 1];
    return {halfWidthOf(groups[0]), halfWidthOf(groups[1]), halfWidthOf(groups[2]), halfWidthOf(groups[3])};
}

double distanceFromBank(const Crossings& crossings, Vec point) {
    std::array<Mouth, 4> all = {
        {{{-1, 0}, crossings.left}, {{1, 0}, crossings.right}, {{0, -1}, crossings.top}, {{0, 1}, crossings.bottom}}};
    // Moves the open mouths to the front in their old order. What is left behind them is not to be
    // read, so the span stops there.
    const auto closed = std::ranges::remove(all, 0.0, &Mouth::halfWidth);
    const std::span<const Mouth> mouths(all.begin(), closed.begin());
    if (mouths.empty())
        return HALF_TILE;
    if (mouths.size() == 2) {
        if (dot(mouths[0].outwards, mouths[1].outwards) == 0)
            return fromBend(mouths[0], mouths[1], point);
        const double along = smoothStep(HALF_TILE, -HALF_TILE, dot(point, mouths[0].outwards));
        return std::abs(cross(point, mouths[0].outwards)) - mix(mouths[0].halfWidth, mouths[1].halfWidth, along);
    }
    // One, three or four mouths: each sends an arm from the centre to its edge, and the pool
    // covers the place where they meet.
    double nearest = HALF_TILE;
    for (const Mouth& mouth : mouths) {
        const Vec onCourse = mouth.outwards * std::max(0.0, dot(point, mouth.outwards));
        nearest = std::min(nearest, length(point - onCourse) - mouth.halfWidth);
    }
    return merged(nearest, length(point) - POOL_RADIUS);
}

} // namespace art
