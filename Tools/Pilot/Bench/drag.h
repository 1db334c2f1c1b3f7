#pragma once

#include "Platform/Desktop/desktopHost.h"

namespace kelbrin::vorthane::pilot {

// Drags the music volume's knob on the sound menu to and fro a few times through the window's own input, with a mouse
// that reports as often as a common one does, and prints how often the volume was stored and what the frames cost
// meanwhile. The sound menu must show; the knob is let go where each drag began.
void benchDrag(DesktopHost& host, Engine& engine);

} // namespace kelbrin::vorthane::pilot
