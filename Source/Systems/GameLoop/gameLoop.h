// Drives everything that moves or waits in a stage or a background, and pauses and ends it all at once.
#pragma once

#include "Platform/Time/owner.h"
#include "Systems/GameLoop/Listeners/eventListeners.h"

namespace kelbrin::vorthane {

// Created, then running or paused, then finished. A call that does not fit the state does nothing.
class GameLoop {
public:
    GameLoop(Owner& parent, Graveyard& graveyard);

    void activate();
    void pause();
    void resume();
    void deactivate();
    // Reaches the two regular sets in any state.
    void propagatePowerLevelChange();

    bool isActive() const { return state_ == State::running || state_ == State::paused; }
    bool isPaused() const { return state_ == State::paused; }

    // The parent of every Owner whose timers and tweens pause and end with the loop.
    Owner timerNonFrameEventListeners;
    // Stepped first. The belts: pausing and ending them is up to their owners.
    EventListeners systemFrameEventListeners;
    // Stepped second, so an enemy that a belt activates moves in the same frame.
    EventListeners regularFrameEventListeners;
    // Never stepped: what physics or a tween moves, and what only waits.
    EventListeners regularNonFrameEventListeners;

private:
    enum class State { created, running, paused, finished };

    void step();

    Owner frames_;
    State state_ = State::created;
};

} // namespace kelbrin::vorthane
