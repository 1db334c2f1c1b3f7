#pragma once

#include "Platform/application.h"

namespace kelbrin::vorthane::pilot {

// The yardstick: prints the memory of an empty window like the game's, and the frame time of plain SDL calls that draw
// four full-screen layers of blended 128-pixel tiles and 60 sprites in it. It runs in a process of its own, so that
// neither its memory nor what it has warmed up counts for the game.
void reportBareLoop(const Application& application);

} // namespace kelbrin::vorthane::pilot
