// One brush for every explosion: a flash, a billowing fireball that cools to smoke, a shock ring and flying debris.
#pragma once

#include "Toolkit/brushes.h"

namespace art {

// Sizes are shares of the blast's radius; 0 leaves a feature out.
struct Blast {
    Energy energy;
    double fireball = 0;
    double billows = 2; // How many lie along the fireball's radius.
    double ring = 0;
    int embers = 0;
    int rays = 0;
    int scraps = 0;
    int seed = 0;
    double flatness = 1; // Above 1 the ring and the embers spread sideways, as along a wall.

    // `age` runs from 0 (ignition) to 1 (gone).
    void paint(Canvas& canvas, double radius, double age) const;
};

} // namespace art
