#pragma once

#include "Platform/Desktop/desktopHost.h"

namespace kelbrin::vorthane::pilot {

// Drags the music volume's knob on the sound menu to and fro a few times through the window's own input, with a mouse
// that reports as often as a common one does, in frames paced as the game's. It does so with every flush made before a
// store returns, as the game once did, and then as the file system allows, and prints for each how often the volume was
// stored, how long the game waited for flushes, what the frames cost, and how long after each drag its stores were on
// the disk. The sound menu must show; the knob is let go where each drag began.
void benchDrag(DesktopHost& host, Engine& engine);

} // namespace kelbrin::vorthane::pilot
