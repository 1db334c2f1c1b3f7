// Collision outlines taken from the painted frames, so that the two never drift apart.
#pragma once

#include "Toolkit/canvas.h"

namespace art {

// A convex polygon of up to 8 corners round the opaque part of the canvas, clockwise on screen.
Points traceOutline(const Canvas& canvas);

} // namespace art
