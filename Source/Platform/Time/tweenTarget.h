#pragma once

#include "Platform/Time/clock.h"
#include "Platform/Time/easing.h"

#include <optional>

namespace kelbrin {

// Where a tween takes a display object. What is not given is left alone; the way starts from wherever the object is
// when the delay is over.
struct TweenTarget {
    Millis time{};
    Millis delay{};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    Easing easing = easing::linear;
};

} // namespace kelbrin
