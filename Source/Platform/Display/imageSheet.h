#pragma once

#include "Platform/Display/graphics.h"

#include <memory>
#include <vector>

namespace kelbrin {

// One image cut into frames, numbered from 1.
struct ImageSheet {
    Texture texture;
    std::vector<Rect> frames;

    bool hasFrame(int frame) const { return frame >= 1 && frame <= static_cast<int>(frames.size()); }
};

using SharedImageSheet = std::shared_ptr<const ImageSheet>;

// A sheet of equal frames, left to right and then downwards, each with `border` pixels all round it.
struct FrameGrid {
    Size frameSize;
    int frameCount = 0;
    Size sheetSize;
    double border = 0;
};

} // namespace kelbrin
