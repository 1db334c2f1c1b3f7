// The tiles of the scrolling backgrounds, and the sparkles and clouds that move over a planet's surface.
#pragma once

#include "Toolkit/portfolio.h"

namespace art {

Picture starTiles();
Picture mistTiles();
Picture fireTiles();
Picture iceTiles();
Picture waterTiles();
Sheet planetAnimations();

} // namespace art
