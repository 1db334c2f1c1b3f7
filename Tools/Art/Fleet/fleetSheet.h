// The sheet of the player's side: the ship, what it fires and collects, and the HUD's marks.
#pragma once

#include "Toolkit/sheet.h"

namespace art {

Sheet fleetSheet();

void addHull(Sheet& sheet);
void addGuns(Sheet& sheet);
void addEngines(Sheet& sheet);
void addWeapons(Sheet& sheet);
void addPods(Sheet& sheet);
void addHudMarks(Sheet& sheet);

} // namespace art
