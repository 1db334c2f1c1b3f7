#pragma once

#include "Platform/Display/display.h"

#include <string>
#include <vector>

namespace kelbrin {

// One row of the table that lets a key stand in for a finger on the display object of that `name`.
struct KeyBinding {
    enum class Gesture { Hold, Tap, SwipeUp };

    // As printed on a US keyboard: "A", "Escape". It means that place on any layout.
    std::string key;
    std::string target;
    Gesture gesture;
};

// Turns keys into touches, so that the application sees only touches. A key does nothing unless its target would be the
// first to hear a real finger on its centre; a key bound to several targets acts on the first of them, in the order of
// the bindings, that would.
class KeyFingers {
public:
    explicit KeyFingers(std::vector<KeyBinding> bindings) : bindings_(std::move(bindings)) {}

    void press(Display& display, std::string_view key);
    void release(Display& display, std::string_view key);

private:
    std::vector<KeyBinding> bindings_;
    std::vector<Point> fingerPoints_{bindings_.size()};
};

} // namespace kelbrin
