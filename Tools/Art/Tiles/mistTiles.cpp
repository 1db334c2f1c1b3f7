// The mist is white, for the stages to tint. Where each frame lies in the mist is the mist sheet's shape table.
#include "MistSheet/mistShapes.h"
#include "Tiles/tileSheet.h"
#include "Tiles/tiles.h"
#include "Toolkit/fractal.h"
#include "Toolkit/palette.h"

namespace art {
namespace {

// 1 in the bank and 0 outside it.
double bankAt(unsigned corners, Vec at) {
    const auto level = [&](mist::Corner corner) { return corners & corner ? 1.0 : 0.0; };
    return mix(mix(level(mist::UPPER_LEFT), level(mist::UPPER_RIGHT), at.x),
               mix(level(mist::LOWER_LEFT), level(mist::LOWER_RIGHT), at.x), at.y);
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
    const unsigned corners = mist::mistyCornersOf(frame);
    if (corners == 0)
        return;
    canvas.shade([&](Vec point) {
        const Vec at = acrossTile(point);
        const double bank = bankAt(corners, at);
        const double wisps = wispsAt(frame, at);
        const double frayed = saturate(bank + 0.9 * wisps * bank * (1 - bank));
        // Never opaque, so that the stars and the other bank show through. The strands stir the density only a little:
        // each frame's lie in its middle, and across a solid bank a bolder stir would beat at the tiles' pitch.
        return WHITE.faded(mix(frayed, smoothStep(0, 1, frayed), 0.8) * (0.62 + 0.16 * wisps));
    });
}

} // namespace

Picture mistTiles() {
    return tileSheet("spaceMist", 10, 7, paintTile);
}

} // namespace art
