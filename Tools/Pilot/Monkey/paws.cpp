/*
 * Runs up to five touch gestures side by side, one to a slot. Starting a gesture only fills a free
 * slot, with its length, stride and ending already drawn. The call to advance before each tick
 * then counts down the delay, lands the touch, moves it and lifts or cancels it.
 */
#include "Pilot/Monkey/paws.h"

namespace kelbrin::vorthane::pilot {
namespace {

// Clear of those of the player's own fingers. Each finger keeps its identifier, as on a device.
constexpr TouchId FIRST_TOUCH = 1'000'000'000;
constexpr int LONGEST_TAP_TICKS = 10;
// From a touch that lifts in the tick in which it lands to one that outlasts its screen.
constexpr int LONGEST_GESTURE_TICKS[] = {0, 6, 6, 20, 20, 60, 240};
constexpr int LONGEST_STRIDE = 12;
constexpr double SHARE_OF_SWIPES = 0.35;
constexpr double SHARE_CANCELLED = 0.12;

} // namespace

void Paws::tap(Point point, int delayTicks) {
    start({.point = point, .delayTicks = delayTicks, .ticksLeft = random_.between(0, LONGEST_TAP_TICKS)});
}

void Paws::doAnythingAt(Point point, int delayTicks) {
    const auto step = [this] { return static_cast<double>(random_.between(-LONGEST_STRIDE, LONGEST_STRIDE)); };
    start({.point = point,
           .stride = random_.fraction() < SHARE_OF_SWIPES ? Point{step(), step()} : Point{},
           .delayTicks = delayTicks,
           .ticksLeft = random_.between(0, random_.oneOf(LONGEST_GESTURE_TICKS)),
           .endsCancelled = random_.fraction() < SHARE_CANCELLED});
}

Point Paws::anywhere() {
    const Rect area = display_.screen().visibleArea();
    return {area.left + random_.fraction() * area.width, area.top + random_.fraction() * area.height};
}

void Paws::start(const Gesture& gesture) {
    // An empty slot is a free finger. With none left the gesture is dropped, not queued.
    const auto finger = std::ranges::find_if(fingers_, [](const auto& each) { return !each; });
    if (finger != fingers_.end()) {
        *finger = gesture;
    }
}

void Paws::advance() {
    Touches& touches = display_.touches();
    for (std::size_t finger = 0; finger < fingers_.size(); ++finger) {
        std::optional<Gesture>& gesture = fingers_[finger];
        // A delay of 2 skips two calls, and the touch lands in the third.
        if (!gesture || gesture->delayTicks-- > 0) {
            continue;
        }
        const TouchId touch = FIRST_TOUCH + static_cast<TouchId>(finger);
        // True only the first time, so a touch does not move in the tick in which it lands.
        if (!std::exchange(gesture->isDown, true)) {
            touches.begin(touch, gesture->point);
        } else if (gesture->stride != Point{}) {
            gesture->point = gesture->point + gesture->stride;
            touches.move(touch, gesture->point);
        }
        // With 0 ticks left the touch lands and ends in the same call. With 3 it ends in the
        // fourth, after three moves if it swipes.
        if (gesture->ticksLeft-- == 0) {
            gesture->endsCancelled ? touches.cancel(touch) : touches.end(touch, gesture->point);
            gesture.reset();
        }
    }
}

} // namespace kelbrin::vorthane::pilot
