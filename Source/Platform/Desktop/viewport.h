#pragma once

#include "Platform/Display/screen.h"

#include <cmath>

namespace kelbrin {

// Where the visible area lies on a surface: as large as fits, centred, on whole pixels, with bars for the rest.
class Viewport {
public:
    Viewport(const Screen& screen, Size surface)
        : visibleArea_(screen.visibleArea()), scale_(std::min(std::max(surface.width, 1.0) / visibleArea_.width,
                                                              std::max(surface.height, 1.0) / visibleArea_.height)),
          corner_{std::round((surface.width - visibleArea_.width * scale_) / 2),
                  std::round((surface.height - visibleArea_.height * scale_) / 2)} {}

    const Rect& visibleArea() const { return visibleArea_; }

    Transform contentToSurface() const {
        return {{scale_, 0}, {0, scale_}, corner_ - Point{visibleArea_.left, visibleArea_.top} * scale_};
    }
    Point toContent(Point onSurface) const { return (onSurface - contentToSurface().origin) * (1 / scale_); }

private:
    Rect visibleArea_;
    double scale_;
    Point corner_;
};

} // namespace kelbrin
