#pragma once

#include "Platform/Desktop/desktopHost.h"

namespace kelbrin::vorthane::pilot {

// Drags the music volume's knob on the sound menu to and fro a few times through the window's own input, with a mouse
// that reports as often as a common one does, in frames paced as the game's. It does so with each store waiting for its
// flushes, as every store once did, and then with the flushes made beside the game, and prints for each how often the
// volume was stored, how long the game's thread waited for flushes and spent writing, what the frames cost and what the
// longest of them spent on both, and how long after each drag its last store stood under its second name. The sound
// menu must show; the knob is let go where each drag began.
void benchDrag(DesktopHost& host, Engine& engine);

} // namespace kelbrin::vorthane::pilot
