/*
 * Turns gestures into touches that begin, move and end over several ticks. One countdown per
 * finger serves first the gesture and then the pause after it, and `advance` moves both on.
 */
#include "Pilot/fingers.h"

namespace kelbrin::vorthane::pilot {

void Fingers::swipe(int finger, Point from, Point to) {
    if (!isReady(finger)) {
        throw std::logic_error("The pilot tried to be quicker than its fingers.");
    }
    fingers_[finger] = {++lastTouch_, from, (to - from) * (1.0 / GESTURE_TICKS), false, GESTURE_TICKS};
    touches_.begin(lastTouch_, from);
}

void Fingers::hold(int finger, Point point) {
    // A tap has no stride, and the flag stops its countdown, so the touch stays until it is
    // lifted.
    tap(finger, point);
    fingers_[finger].isHolding = true;
}

void Fingers::lift(int finger) {
    // Works on a copy, because the slot is overwritten before the touch is ended.
    if (const Finger lifted = fingers_[finger]; lifted.touch) {
        fingers_[finger] = {.ticksToWait = random_.between(SHORTEST_TRAVEL_TICKS, LONGEST_TRAVEL_TICKS)};
        touches_.end(*lifted.touch, lifted.point);
    }
}

void Fingers::liftAll() {
    for (int finger = 0; finger < COUNT; ++finger) {
        lift(finger);
    }
}

void Fingers::advance() {
    for (int index = 0; index < COUNT; ++index) {
        Finger& finger = fingers_[index];
        if (finger.isHolding || finger.ticksToWait <= 0) {
            continue;
        }
        if (finger.stride != Point{}) {
            finger.point = finger.point + finger.stride;
            touches_.move(*finger.touch, finger.point);
        }
        if (--finger.ticksToWait == 0) {
            lift(index);
        }
    }
}

} // namespace kelbrin::vorthane::pilot
