#pragma once

#include "Platform/Time/clock.h"

#include <algorithm>

namespace kelbrin {

// Turns real time into ticks, so that the game's speed never depends on the display. Times are real, from any origin.
class FramePacer {
public:
    // After a longer stall the rest is forgotten: the game goes on from where it was instead of racing to catch up.
    static constexpr int MOST_TICKS_A_FRAME = 5;

    explicit FramePacer(Millis now) : nextTick_(now) {}

    Millis timeToNextTick(Millis now) const { return std::max(nextTick_ - now, Millis{}); }

    int takeDueTicks(Millis now) {
        nextTick_ = std::max(nextTick_, now - TICK * (MOST_TICKS_A_FRAME - 1));
        int ticks = 0;
        for (; hasReached(now, nextTick_); nextTick_ += TICK) {
            ++ticks;
        }
        return ticks;
    }

private:
    Millis nextTick_;
};

} // namespace kelbrin
