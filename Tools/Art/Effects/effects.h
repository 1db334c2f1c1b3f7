// The sheets of explosions, warp beams and the signs that guide and reward the player.
#pragma once

#include "Toolkit/sheet.h"

namespace art {

Sheet bigExplosions();
Sheet smallExplosions();
Sheet transitions();

// These share the small explosions' sheet.
void addHints(Sheet& sheet);
void addWheelArrows(Sheet& sheet);
void addAwardStars(Sheet& sheet);
void addDeadStars(Sheet& sheet);

} // namespace art
