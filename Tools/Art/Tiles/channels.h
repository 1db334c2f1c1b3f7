// Where lava or water runs in each tile of a planet's surface. All three themes share these courses.
#pragma once

#include "Toolkit/geometry.h"

namespace art {

constexpr int BODY_FRAMES = 40;

// Half the width of the channel that crosses the middle of each edge; 0 where none does.
struct Crossings {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// `frame` is one of the body frames, counted from 1.
Crossings crossingsOf(int frame);

// How far a point, measured from the tile's centre, is from the nearest bank: negative in the channel.
double distanceFromBank(const Crossings& crossings, Vec point);

} // namespace art
