// Five fingers with none of a player's limits, which tap, hold, swipe and are cancelled as chance has it.
#pragma once

#include "Platform/Base/random.h"
#include "Platform/Display/display.h"

#include <array>

namespace kelbrin::vorthane::pilot {

class Paws {
public:
    Paws(Display& display, Random& random) : display_(display), random_(random) {}

    // Points are in content coordinates. With every finger busy these do nothing.
    void tap(Point point, int delayTicks = 0);
    void doAnythingAt(Point point, int delayTicks = 0);

    Point anywhere();

    // Once before every tick.
    void advance();

private:
    struct Gesture {
        Point point;
        Point stride;
        int delayTicks = 0;
        int ticksLeft = 0;
        bool endsCancelled = false;
        bool isDown = false;
    };

    void start(const Gesture& gesture);

    Display& display_;
    Random& random_;
    std::array<std::optional<Gesture>, 5> fingers_;
};

} // namespace kelbrin::vorthane::pilot
