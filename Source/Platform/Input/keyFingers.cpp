/*
 * Plays a bound key as a finger: a press finds the target in the display tree, checks that a touch
 * on its centre would reach it first, and begins a touch there. The binding's index gives the
 * touch its identifier and the slot where its last point is kept, so that release ends the same
 * touch at that point.
 */
#include "Platform/Input/keyFingers.h"

namespace kelbrin {
namespace {

// The y axis points down: from a centre at (100, 200) the finger goes to (100, 152).
constexpr Point SWIPE{0, -48};

// Negative, so never the identifier of a real finger.
TouchId touchOf(std::size_t binding) {
    // Binding 0 gives -1, and binding 2 gives -3.
    return -1 - static_cast<TouchId>(binding);
}

// An object of that name is not searched inside, but if it cannot be touched the search goes on,
// and may still find another of the same name.
std::optional<Point> findTouchable(Display& display, const DisplayObject& object, const std::string& name) {
    if (object.name == name) {
        const Point centre = object.contentBounds().centre();
        const auto listeners = display.touches().listenersAt(centre);
        return !listeners.empty() && &*listeners.front() == &object ? std::optional{centre} : std::nullopt;
    }
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            if (const auto point = findTouchable(display, *child, name)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace

void KeyFingers::press(Display& display, std::string_view key) {
    for (std::size_t index = 0; index < bindings_.size(); ++index) {
        const KeyBinding& binding = bindings_[index];
        const auto point = binding.key == key ? findTouchable(display, display.root(), binding.target) : std::nullopt;
        if (!point) {
            continue;
        }
        Touches& touches = display.touches();
        fingerPoints_[index] = *point;
        touches.begin(touchOf(index), *point);
        if (binding.gesture == KeyBinding::Gesture::SwipeUp) {
            fingerPoints_[index] = *point + SWIPE;
            touches.move(touchOf(index), fingerPoints_[index]);
        }
        if (binding.gesture != KeyBinding::Gesture::Hold) {
            touches.end(touchOf(index), fingerPoints_[index]);
        }
        // One target a press: this tap may just have made the next one reachable.
        return;
    }
}

// A binding whose touch never began or is already over needs no check here, for ending an
// untracked touch does nothing.
void KeyFingers::release(Display& display, std::string_view key) {
    for (std::size_t index = 0; index < bindings_.size(); ++index) {
        if (bindings_[index].key == key) {
            display.touches().end(touchOf(index), fingerPoints_[index]);
        }
    }
}

} // namespace kelbrin
