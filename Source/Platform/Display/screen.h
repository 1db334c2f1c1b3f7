#pragma once

#include "Platform/Base/geometry.h"

namespace kelbrin {

// The logical screen, and the device's whole screen in the same units: at least as large, and centred on it.
struct Screen {
    double contentWidth = 0;
    double contentHeight = 0;
    double actualContentWidth = contentWidth;
    double actualContentHeight = contentHeight;

    // In content coordinates.
    constexpr Rect visibleArea() const {
        return Rect::centredOn({contentWidth / 2, contentHeight / 2}, {actualContentWidth, actualContentHeight});
    }
};

} // namespace kelbrin
