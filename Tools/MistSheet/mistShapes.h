// Which corners of each mist frame lie in the mist. The mist along an edge depends only on its two corners, so tiles
// that agree on the corners they share join without a seam, and a frame faces empty space without a hard edge where
// both corners on that side are clear. The sheet's art draws each frame from this table and the maps' test holds every
// placed tile to it.
#pragma once

#include <array>

namespace mist {

enum Corner : unsigned { UPPER_LEFT = 1, UPPER_RIGHT = 2, LOWER_LEFT = 4, LOWER_RIGHT = 8, ALL_CORNERS = 15 };

// A corner may lie in the mist only where all four tiles around it hold mist, so a clear corner inside a bank is a hole
// that its four tiles share. Most tiles inside a bank are therefore solid, and the frames that thin at a corner are as
// many as the bank's inner bends and its few holes need. Open corners are notched: in the mist on three corners, they
// close a bend toward an empty diagonal neighbour or ring a hole. Two of them are drawn clear along one side instead,
// where a bank's outline has more steps than its side edges can close.
struct FrameShape {
    unsigned misty;
    std::array<int, 11> frames; // Variants that join alike; 0 ends the list.
};

// clang-format off
inline constexpr FrameShape FRAME_SHAPES[] = {
    // misty corners                      frames                                       what they are
    {ALL_CORNERS,                         {8, 22, 23, 25, 29, 30, 31, 32, 34, 35, 36}}, // solid interior
    {ALL_CORNERS ^ UPPER_LEFT,            {21, 26, 28, 37}},                           // interior thin at the upper left
    {ALL_CORNERS ^ UPPER_RIGHT,           {20, 24, 27, 33, 38, 58}},                   // interior thin at the upper right
    {ALL_CORNERS ^ LOWER_RIGHT,           {1, 53}},                                    // lower right notch; block
    {ALL_CORNERS ^ LOWER_LEFT,            {2}},                                        // lower left notch
    {LOWER_LEFT | LOWER_RIGHT,            {5, 39}},                                    // upper left open corner; top side edge
    {UPPER_LEFT | LOWER_LEFT,             {13, 40}},                                   // upper right open corner; right side edge
    {UPPER_LEFT | UPPER_RIGHT,            {41}},                                       // bottom side edge
    {UPPER_RIGHT | LOWER_RIGHT,           {42}},                                       // left side edge
    {UPPER_LEFT,                          {7, 15, 17}},                                // bottom right corners
    {UPPER_RIGHT,                         {6, 16}},                                    // bottom left corners
    {LOWER_LEFT,                          {4, 12, 19}},                                // top right corners
    {LOWER_RIGHT,                         {3, 18}},                                    // top left corners
};
// clang-format on

// 0 for a frame that no map places, which the art leaves blank.
constexpr unsigned mistyCornersOf(int frame) {
    for (const FrameShape& shape : FRAME_SHAPES) {
        for (const int each : shape.frames) {
            if (each != 0 && each == frame) {
                return shape.misty;
            }
        }
    }
    return 0;
}

} // namespace mist
