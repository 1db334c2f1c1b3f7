// Lays tiles out in a grid, each within a margin that repeats its edge so that filtering shows no seam.
#pragma once

#include "Toolkit/portfolio.h"

namespace art {

constexpr int TILE_SIDE = 64;
constexpr double HALF_TILE = TILE_SIDE / 2.0;

// From a point measured from a tile's centre to one that runs from 0 to 1 across it.
constexpr Vec acrossTile(Vec point) {
    return point / TILE_SIDE + Vec{0.5, 0.5};
}

// `paint` is given each tile's canvas and its frame number, counted from 1 row by row.
Picture tileSheet(const std::string& name, int columns, int rows, const std::function<void(Canvas&, int)>& paint);

} // namespace art
