/*
 * Finds the parts of an image worth drawing. The constructor marks, on a coarse grid of cells,
 * where ink is; a request for an area is then turned into cells, trimmed, cut apart along empty
 * lines and turned back into pixels. Results are kept for each area, so the search runs once
 * however often the area is drawn.
 */
#include "Platform/Desktop/inkMap.h"

#include <algorithm>
#include <optional>

namespace kelbrin {
namespace {

constexpr int CELL_PIXELS = 4;
// A rectangle more to draw costs about as much as blending this many cells.
constexpr int CELLS_A_RECTANGLE = 50;

int areaOf(const SDL_Rect& rect) {
    return rect.w * rect.h;
}

} // namespace

// The extra column and row take ink that spreads past the edge: a width of 8 gives 3 columns, and
// pixel 7 marks column 2.
InkMap::InkMap(const SDL_Surface& surface)
    : columns_(surface.w / CELL_PIXELS + 1), rows_(surface.h / CELL_PIXELS + 1), isInked_(columns_ * rows_) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const SDL_Color*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if (row[x].a == 0) {
                continue;
            }
            // Filtering spreads a pixel onto its neighbours.
            for (const int cellY : {std::max(y - 1, 0) / CELL_PIXELS, (y + 1) / CELL_PIXELS}) {
                // Pixel 4 marks cells 0 and 1, while pixel 5 marks cell 1 twice.
                for (const int cellX : {std::max(x - 1, 0) / CELL_PIXELS, (x + 1) / CELL_PIXELS}) {
                    isInked_[cellY * columns_ + cellX] = true;
                }
            }
        }
    }
}

// The area must lie within the image, as cells are looked up unchecked. The reference stays good
// while the map lives, since later entries do not move earlier ones.
const std::vector<SDL_Rect>& InkMap::islandsIn(const SDL_Rect& area) {
    const auto [entry, isNew] = islands_.try_emplace({area.x, area.y, area.w, area.h});
    std::vector<SDL_Rect>& islands = entry->second;
    if (isNew) {
        const SDL_Point first{area.x / CELL_PIXELS, area.y / CELL_PIXELS};
        // The last cell is inclusive: x = 6 and w = 4 cover pixels 6 to 9, so cells 1 to 2.
        const SDL_Point last{(area.x + area.w - 1) / CELL_PIXELS, (area.y + area.h - 1) / CELL_PIXELS};
        cutApart(trimmed({first.x, first.y, last.x - first.x + 1, last.y - first.y + 1}), islands);
        for (SDL_Rect& island : islands) {
            const SDL_Rect pixels{island.x * CELL_PIXELS, island.y * CELL_PIXELS, island.w * CELL_PIXELS,
                                  island.h * CELL_PIXELS};
            // Whole cells overhang the area: cells 1 to 2 are pixels 4 to 11, clipped here to 6 to
            // 9.
            SDL_IntersectRect(&pixels, &area, &island);
        }
    }
    return islands;
}

bool InkMap::hasInk(const SDL_Rect& cells) const {
    for (int y = cells.y; y < cells.y + cells.h; ++y) {
        for (int x = cells.x; x < cells.x + cells.w; ++x) {
            if (isInked_[y * columns_ + x]) {
                return true;
            }
        }
    }
    return false;
}

// Without any ink the height falls to zero, and then the width, so the area is zero.
SDL_Rect InkMap::trimmed(SDL_Rect cells) const {
    auto& [x, y, w, h] = cells;
    for (; h > 0 && !hasInk({x, y, w, 1}); ++y, --h) {
    }
    for (; h > 0 && !hasInk({x, y + h - 1, w, 1}); --h) {
    }
    for (; w > 0 && !hasInk({x, y, 1, h}); ++x, --w) {
    }
    for (; w > 0 && !hasInk({x + w - 1, y, 1, h}); --w) {
    }
    return cells;
}

// Along the empty row or column that saves the most, and so on for as long as it pays.
void InkMap::cutApart(const SDL_Rect& cells, std::vector<SDL_Rect>& islands) const {
    std::optional<std::pair<SDL_Rect, SDL_Rect>> best;
    // A cut has to save more than it costs: 200 cells are split only if the trimmed halves come to
    // less than 150.
    int leastArea = areaOf(cells) - CELLS_A_RECTANGLE;
    const auto consider = [&](const SDL_Rect& before, const SDL_Rect& cut, const SDL_Rect& after) {
        if (!hasInk(cut)) {
            const std::pair halves{trimmed(before), trimmed(after)};
            if (const int area = areaOf(halves.first) + areaOf(halves.second); area < leastArea) {
                leastArea = area;
                best = halves;
            }
        }
    };
    const auto [x, y, w, h] = cells;
    // From 1, so that neither half is without lines. The cut line opens the second half, where
    // trimming drops it.
    for (int row = 1; row < h; ++row) {
        consider({x, y, w, row}, {x, y + row, w, 1}, {x, y + row, w, h - row});
    }
    for (int column = 1; column < w; ++column) {
        consider({x, y, column, h}, {x + column, y, 1, h}, {x + column, y, w - column, h});
    }
    if (best) {
        // Both halves are smaller than the whole, so the recursion ends.
        cutApart(best->first, islands);
        cutApart(best->second, islands);
    } else if (areaOf(cells) > 0) {
        islands.push_back(cells);
    }
}

} // namespace kelbrin
