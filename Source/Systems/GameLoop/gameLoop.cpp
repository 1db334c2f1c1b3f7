/*
 * Turns the state of the loop into calls on its timers and member sets. Each transition checks the
 * state first and changes it before telling anyone, so a call that comes back from a member finds
 * the new state in force. Frame events arrive through `frames_` from activation until `deactivate`
 * ends it.
 */
#include "Systems/GameLoop/gameLoop.h"

#include "Platform/Events/systemEvents.h"

namespace kelbrin::vorthane {

// `frames_` hangs from the parent, not from the pausable timers, so frame events are held back
// during a pause by the checks in `step`.
GameLoop::GameLoop(Owner& parent, Graveyard& graveyard)
    : timerNonFrameEventListeners(parent), systemFrameEventListeners(graveyard), regularFrameEventListeners(graveyard),
      regularNonFrameEventListeners(graveyard), frames_(parent) {}

void GameLoop::activate() {
    if (state_ == State::created) {
        state_ = State::running;
        frames_.listen<EnterFrame>([this] { step(); });
    }
}

void GameLoop::pause() {
    if (state_ != State::running) {
        return;
    }
    state_ = State::paused;
    timerNonFrameEventListeners.pause();
    regularFrameEventListeners.pause();
    regularNonFrameEventListeners.pause();
}

void GameLoop::resume() {
    if (state_ != State::paused) {
        return;
    }
    state_ = State::running;
    timerNonFrameEventListeners.resume();
    regularFrameEventListeners.resume();
    regularNonFrameEventListeners.resume();
}

void GameLoop::deactivate() {
    if (!isActive()) {
        return;
    }
    state_ = State::finished;
    frames_.end();
    timerNonFrameEventListeners.end();
    regularFrameEventListeners.deactivate();
    regularNonFrameEventListeners.deactivate();
}

void GameLoop::propagatePowerLevelChange() {
    regularFrameEventListeners.updateCurrentSpeeds();
    regularNonFrameEventListeners.updateCurrentSpeeds();
}

void GameLoop::step() {
    // Asked before each set, as a belt may pause or end the stage in its own step.
    if (state_ == State::running) {
        systemFrameEventListeners.enterFrame();
    }
    if (state_ == State::running) {
        regularFrameEventListeners.enterFrame();
    }
}

} // namespace kelbrin::vorthane
