// A player's two fingers. Gestures take time, and so does the way from one to the next.
#pragma once

#include "Platform/Base/random.h"
#include "Platform/Input/touches.h"

#include <array>
#include <optional>

namespace kelbrin::vorthane::pilot {

class Fingers {
public:
    static constexpr int COUNT = 2;
    // From touching down to the end of a tap or a swipe.
    static constexpr int GESTURE_TICKS = 4;
    // From lifting to touching down again. It varies by chance, and allows five taps a second at best.
    static constexpr int SHORTEST_TRAVEL_TICKS = 8;
    static constexpr int LONGEST_TRAVEL_TICKS = 10;

    Fingers(Touches& touches, Random& random) : touches_(touches), random_(random) {}

    bool isReady(int finger) const { return !fingers_[finger].touch && fingers_[finger].ticksToWait <= 0; }
    bool isDown(int finger) const { return fingers_[finger].touch.has_value(); }

    // These three need a finger that is ready. Points are in content coordinates.
    void tap(int finger, Point point) { swipe(finger, point, point); }
    void swipe(int finger, Point from, Point to);
    void hold(int finger, Point point);

    // Harmless for a finger that is up.
    void lift(int finger);
    void liftAll();

    // Once after every tick.
    void advance();

private:
    struct Finger {
        std::optional<TouchId> touch;
        Point point;
        Point stride;
        bool isHolding = false;
        // Until the gesture ends, or until the finger is ready again.
        int ticksToWait = 0;
    };

    Touches& touches_;
    Random& random_;
    std::array<Finger, COUNT> fingers_;
    TouchId lastTouch_ = 0;
};

} // namespace kelbrin::vorthane::pilot
