// The small parts and finishes that all craft share.
#pragma once

#include "Craft/materials.h"

namespace art {

constexpr double DOWN = 0;
constexpr double UP = 180;

// How bright a light is in frame `step` of a three-frame pulse.
constexpr double pulse(int step) {
    return 0.6 + 0.2 * step;
}

// The points and their mirror images in x = 0.
Points bothSides(Points points);

// A groove between two panels.
void seam(Canvas& canvas, const Shape& groove);
// A solid, alike on both sides of x = 0, that is plated with panels of up to `panelSize`.
void panelled(Canvas& canvas, const Shape& shape, const Material& material, const Relief& relief, double panelSize);
void rivets(Canvas& canvas, const Points& centres, double radius = 0.7);
// A recess with `slats` level slats.
void grille(Canvas& canvas, Vec centre, double width, double height, int slats);
// Diagonal warning stripes.
void hazardStripes(Canvas& canvas, const Shape& area, Colour colour);
// A glass orb full of light, in a steel rim.
void orb(Canvas& canvas, Vec centre, double radius, const Energy& energy, double power);
// A gun barrel that ends at `muzzle`, turned `degrees` from pointing down.
void barrel(Canvas& canvas, Vec muzzle, double length, double width, double degrees, const Energy& energy,
            double power);

struct Jet {
    Vec nozzle;
    double width;
    double length;
    double degrees = UP;
};

// An exhaust flame, which flickers with `step`. It is never opaque, so traced outlines leave it out.
void flame(Canvas& canvas, const Jet& jet, const Energy& energy, int step, Blend blend = Blend::Under);
// A faint light behind all that is painted, which lifts a dark edge off a dark sky.
void halo(Canvas& canvas, Colour colour);
// Rolls what is painted about its upright axis: -1 dips its left side, 1 its right.
void bank(Canvas& canvas, int side);

} // namespace art
