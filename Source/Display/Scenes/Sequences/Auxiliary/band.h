// The translucent strip across the middle of the screen on which the initials bar and the share bar stand.
#pragma once

#include "Display/Scenes/Sequences/sequenceContext.h"
#include "Specifications/gameConstants.h"

namespace kelbrin::vorthane {

inline constexpr double Y_BAND = CONTENT_HEIGHT / 2;
inline constexpr double BAND_HEIGHT = 120;
inline constexpr Color DARK_BAND{64, 64, 64, 192};
inline constexpr Color LIGHT_BAND{192, 192, 192, 192};
inline constexpr Color COLOUR_ON_DARK_BAND{255, 255, 0};

inline void addBand(const SequenceContext& context, Group& group, Color fill) {
    group.addRectangle(Rect::centredOn({0, Y_BAND}, {context.visibleArea().width, BAND_HEIGHT}), fill);
}

} // namespace kelbrin::vorthane
