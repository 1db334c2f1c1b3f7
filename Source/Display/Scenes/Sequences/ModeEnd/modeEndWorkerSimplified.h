// The ending on the lower graphics profiles: the closing words alone.
#pragma once

#include "Display/Scenes/Sequences/ModeEnd/modeEnding.h"
#include "Specifications/events.h"

namespace kelbrin::vorthane {

// Stands in for the full ending where there is nothing to load or to animate. It reports ready at
// once, waits for the fleet to leave the screen and, after a pause, shows the thanks.
class ModeEndWorkerSimplified : public ModeEnding {
public:
    explicit ModeEndWorkerSimplified(const SequenceContext& context) : ModeEnding(context) {}

    void prepare(Group&) override {
        // The win sequence waits for an ending as for a stage, so both events are sent even though
        // nothing has been prepared.
        owner().send(ReadyToReallyActivate_translations{});
        owner().send(ReadyToReallyActivate_activate{});
    }

private:
    static constexpr Millis PAUSE_BEFORE_THANKS = 1000ms;

    Task play() override {
        co_await owner().next<EndAscent>();
        co_await owner().after(PAUSE_BEFORE_THANKS);
        co_await thankAndLeave();
    }
};

} // namespace kelbrin::vorthane
