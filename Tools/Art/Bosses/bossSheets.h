// The two sheets of the bosses, whose parts are painted to meet where the game puts them together.
#pragma once

#include "Craft/materials.h"
#include "Toolkit/sheet.h"

namespace art {

Sheet satelliteBossSheet();
Sheet spinnerAndTwinsSheet();

void addSatelliteShip(Sheet& sheet);
void addSatellites(Sheet& sheet);
void addSpinner(Sheet& sheet);
void addTwins(Sheet& sheet);

// A missile flying down, its body from `tail` to `nose` and its flame in the rest of the frame above.
void paintMissile(Canvas& canvas, double tail, double nose, double radius, int step);

} // namespace art
