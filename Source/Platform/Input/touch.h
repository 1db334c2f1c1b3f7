#pragma once

#include "Platform/Base/geometry.h"

#include <cstdint>
#include <functional>

namespace kelbrin {

class DisplayObject;

using TouchId = std::int64_t;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

constexpr bool endsTouch(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

// Points are in content coordinates, like DisplayObject::contentBounds: (0, 0) is the top left of the logical screen.
struct TouchEvent {
    TouchId id;
    TouchPhase phase;
    Point point;
    Point start;
    // The object listened on.
    DisplayObject& target;

    bool isLast() const { return endsTouch(phase); }
};

// Answers true to consume the event, false to let it pass to the groups around the target and to what lies below.
using TouchListener = std::function<bool(const TouchEvent&)>;

} // namespace kelbrin
