// Brushes that turn flat shapes into lit solids and into light. Everything is lit from the upper left.
#pragma once

#include "Toolkit/canvas.h"
#include "Toolkit/palette.h"

namespace art {

// A surface by its colours in shadow, facing the viewer and in full light.
struct Material {
    Colour dark;
    Colour body;
    Colour light;
    double gloss = 0.6;
};

// How a solid rises from its edge.
struct Relief {
    double bevel = 1.2;   // Width of the chamfer along the edge.
    double dome = 0;      // Distance from the edge over which the face swells; 0 leaves it flat.
    double outline = 0.6; // Width of the ink line round it.
    double shadow = 1.6;  // How far its shadow falls on what is already there.
    double slope = 0.74;  // Sine of the chamfer's angle.
};

void solid(Canvas& canvas, const Shape& shape, const Material& material, const Relief& relief = {});

// Light round and over a shape, gone at `reach` from its edge.
void glow(Canvas& canvas, const Shape& shape, Colour colour, double reach);
// Light round a point, gone at `reach`.
void glow(Canvas& canvas, Vec centre, Colour colour, double reach);
// A shape that shines, hottest along its middle, with a bloom of `reach`. `power` runs from 0 (dull) to 1.
void lamp(Canvas& canvas, const Shape& shape, const Energy& energy, double power = 1, double reach = 3);
// Fades whatever comes within `margin` of the canvas's edge, so that no glow ends in a straight cut.
void fadeEdges(Canvas& canvas, double margin);

} // namespace art
