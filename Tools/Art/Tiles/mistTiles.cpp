// Each corner of a mist tile lies in the mist or clear of it, and an edge depends only on its two corners: tiles that
// agree on the corners they share join without a seam. The mist is white, for the stages to tint.
#include "Tiles/tileSheet.h"
#include "Tiles/tiles.h"
#include "Toolkit/fractal.h"
#include "Toolkit/palette.h"

namespace art {
namespace {

enum Corner : unsigned { UPPER_LEFT = 1, UPPER_RIGHT = 2, LOWER_LEFT = 4, LOWER_RIGHT = 8, ALL = 15 };

unsigned mistyCorners(int frame) {
    // clang-format off
    switch (frame) {
    case 1: case 53:          return ALL ^ LOWER_RIGHT;
    case 2:                   return ALL ^ LOWER_LEFT;
    case 5:                   return ALL ^ UPPER_LEFT;
    case 13: case 58:         return ALL ^ UPPER_RIGHT;
    case 3: case 18:          return LOWER_RIGHT;
    case 4: case 12: case 19: return LOWER_LEFT;
    case 6: case 16:          return UPPER_RIGHT;
    case 7: case 15: case 17: return UPPER_LEFT;
    case 39:                  return LOWER_LEFT | LOWER_RIGHT;
    case 40:                  return UPPER_LEFT | LOWER_LEFT;
    case 41:                  return UPPER_LEFT | UPPER_RIGHT;
    case 42:                  return UPPER_RIGHT | LOWER_RIGHT;
    default:                  return frame == 8 || (frame >= 20 && frame <= 38) ? ALL : 0U;
    }
    // clang-format on
}

// 1 in the bank and 0 outside it.
double bankAt(unsigned corners, Vec at) {
    const auto level = [&](Corner corner) { return corners & corner ? 1.0 : 0.0; };
    return mix(mix(level(UPPER_LEFT), level(UPPER_RIGHT), at.x), mix(level(LOWER_LEFT), level(LOWER_RIGHT), at.x),
               at.y);
}

// From about -1 to 1. What all tiles share along their edges is fine and faint, or it would show as a grid; the bold
// strands are each frame's own, and run aslant to lead the eye off the rows and columns.
double wispsAt(int frame, Vec at) {
    const Vec aslant = rotate(at, -40);
    const Vec3 flow = swirled({aslant.x * 1.5, aslant.y * 3.4, frame + 0.5}, frame, 0.9, 0.45);
    // A frame's own strands reach almost to its edges, or the tiles would show as a quilt.
    const auto inside = [](double along) { return smoothStep(0, 0.28, std::min(along, 1 - along)); };
    return 0.95 * inside(at.x) * inside(at.y) * fractalNoise(flow, frame, 4) +
           0.16 * TileNoise{3, frame}.fractal(at, 9, 2);
}

void paintTile(Canvas& canvas, int frame) {
    const unsigned corners = mistyCorners(frame);
    if (corners == 0)
        return;
    canvas.shade([&](Vec point) {
        const Vec at = acrossTile(point);
        const double bank = bankAt(corners, at);
        const double wisps = wispsAt(frame, at);
        const double frayed = saturate(bank + 0.9 * wisps * bank * (1 - bank));
        // Never opaque, so that the stars and the other bank show through.
        return WHITE.faded(mix(frayed, smoothStep(0, 1, frayed), 0.8) * (0.6 + 0.26 * wisps));
    });
}

} // namespace

Picture mistTiles() {
    return tileSheet("spaceMist", 10, 7, paintTile);
}

} // namespace art
