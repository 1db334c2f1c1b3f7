// What lies under and over a planet's body. Each takes a point measured in the body's radii from its centre.
// All but the shadow are white or grey, for the maps to tint.
#pragma once

#include "Toolkit/colour.h"
#include "Toolkit/fractal.h"

namespace art::layers {

// The point of the unit sphere that is seen at `point`, with the north pole leaning a little towards the viewer.
Vec3 onGlobe(Vec point);

Colour halo(Vec point);
// Lit from the upper left.
Colour shadow(Vec point);
Colour rings(Vec point);

// `cover` runs from 0 (a few wisps) to 1 (overcast); `shear` stretches the clouds along the latitudes.
Colour clouds(Vec point, int seed, double cover, double shear);
Colour cloudBelts(Vec point, int seed, double beltsPerRadius);
Colour cyclone(Vec point);

// A glowing girdle above the ground.
Colour ionBand(Vec point, double latitude, double width);
// A glowing shell; `streamers` from 0 to 1 breaks it into an aurora.
Colour ionosphere(Vec point, double depth, double streamers);

} // namespace art::layers
