// The nine kinds of planet ground. Each gives the colour of a point of the unit sphere, whose poles lie on the y axis.
#pragma once

#include "Toolkit/colour.h"
#include "Toolkit/fractal.h"

#include <array>

namespace art {

// What makes one world of a kind differ from the next.
struct Geology {
    int seed = 0;
    double grain = 1;                // above 1, smaller and more numerous features
    std::array<unsigned, 5> colours; // from the depths to the heights
    double frost = 0;                // how far the polar caps reach, 0 to 1
};

using Terrain = Colour (*)(const Geology& geology, Vec3 at);

namespace terrain {

Colour bits(const Geology& geology, Vec3 at);
Colour bubbles(const Geology& geology, Vec3 at);
Colour continents(const Geology& geology, Vec3 at);
Colour cracks(const Geology& geology, Vec3 at);
Colour craters(const Geology& geology, Vec3 at);
Colour dashes(const Geology& geology, Vec3 at);
Colour jupiter(const Geology& geology, Vec3 at);
Colour poles(const Geology& geology, Vec3 at);
Colour stripes(const Geology& geology, Vec3 at);

} // namespace terrain
} // namespace art
