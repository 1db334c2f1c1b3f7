// The sheet of the enemies and their shots. All face down the screen, and all outlines are traced from the paint.
#pragma once

#include "Toolkit/sheet.h"

namespace art {

constexpr bool TRACED = true;

Sheet enemySheet();

void addRammers(Sheet& sheet);
void addSawBlades(Sheet& sheet);
void addShooters(Sheet& sheet);
void addBombers(Sheet& sheet);
void addBarriers(Sheet& sheet);
void addEnemyShots(Sheet& sheet);

// Adds the three frames each of stem, stem + "Left" and stem + "Right": level, and banked to either side.
void addBankingSeries(Sheet& sheet, const std::string& stem, int size, void (*paint)(Canvas&, int));

} // namespace art
