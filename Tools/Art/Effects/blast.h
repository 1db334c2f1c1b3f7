// One brush for every explosion: a flash, a billowing fireball that cools to smoke, a shock ring and flying embers.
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
    int seed = 0;

    // `age` runs from 0 (ignition) to 1 (gone).
    void paint(Canvas& canvas, double radius, double age) const;
};

} // namespace art
