// Each corner of a mist tile lies in the mist or clear of it, and an edge depends only on its two corners: tiles that
// agree on the corners they share join without a seam. An edge whose corners are both clear is clear along its whole
// length, so a frame may face empty space there as well as a neighbour that is clear on that edge too: that is how an
// open corner stands beside empty cells or beside mist. The mist is white, for the stages to tint.
#include "Tiles/tileSheet.h"
#include "Tiles/tiles.h"
#include "Toolkit/fractal.h"
#include "Toolkit/palette.h"

#include <initializer_list>

namespace art {
namespace {

enum Corner : unsigned { UPPER_LEFT = 1, UPPER_RIGHT = 2, LOWER_LEFT = 4, LOWER_RIGHT = 8, ALL = 15 };

struct MistFrames {
    unsigned corners;
    std::initializer_list<int> frames;
};

// Frames of one shape are variants: they join alike and differ only in their wisps. Corners and open corners keep
// the mist at one corner, side edges along one side; an interior frame thins at one corner, or at two, where a
// diagonal neighbour may be empty. Thinning at two corners of one side, it parts from its neighbour there softly.
// clang-format off
const MistFrames MIST_FRAMES[] = {
    // misty corners                         frames                   what they are
    {ALL,                                    {8, 32, 36}},          // interior
    {ALL ^ UPPER_LEFT,                       {20, 26, 30}},         // interior, thin at the upper left
    {ALL ^ UPPER_RIGHT,                      {25, 28, 29, 58}},     // interior, thin at the upper right
    {ALL ^ LOWER_LEFT,                       {21, 22, 23}},         // interior, thin at the lower left
    {ALL ^ LOWER_RIGHT,                      {24, 31, 33, 53}},     // interior, thin at the lower right
    {UPPER_LEFT | LOWER_RIGHT,               {27}},                 // interior, thin at the upper right and lower left
    {UPPER_RIGHT | LOWER_LEFT,               {37, 38}},             // interior, thin at the upper left and lower right
    {UPPER_LEFT | UPPER_RIGHT,               {34, 41}},             // interior thin along the bottom; bottom side edge
    {LOWER_LEFT | LOWER_RIGHT,               {39}},                 // top side edge
    {UPPER_LEFT | LOWER_LEFT,                {40}},                 // right side edge
    {UPPER_RIGHT | LOWER_RIGHT,              {35, 42}},             // interior thin along the left; left side edge
    {UPPER_LEFT,                             {1, 7, 15, 17}},       // lower right open corner; bottom right corners
    {UPPER_RIGHT,                            {2, 6, 16}},           // lower left open corner; bottom left corners
    {LOWER_LEFT,                             {4, 12, 13, 19}},      // upper right open corner; top right corners
    {LOWER_RIGHT,                            {3, 5, 18}},           // upper left open corner; top left corners
};
// clang-format on

unsigned mistyCorners(int frame) {
    for (const MistFrames& shape : MIST_FRAMES) {
        for (const int each : shape.frames) {
            if (each == frame) {
                return shape.corners;
            }
        }
    }
    return 0; // A frame that no map places.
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
