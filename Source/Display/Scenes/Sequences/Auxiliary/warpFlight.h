// The fleet in flight between two scenes, with the streaks and the roar of the warp: what the stage-load and stage-win
// sequences have in common. Whatever it has borrowed goes back when it is destroyed.
#pragma once

#include "Display/Scenes/Sequences/displayCache.h"
#include "Display/Scenes/Sequences/sequenceContext.h"
#include "Specifications/stageKey.h"

namespace kelbrin::vorthane {

class WarpFlight {
public:
    // Nothing shows yet. From now on it listens for the next scene's formations.
    explicit WarpFlight(const SequenceContext& context);
    ~WarpFlight();

    FlyingFleet& fleet() { return *fleet_; }
    // Null on the lowest graphics profile.
    Beams* beams() { return beams_.get(); }

    void startSound();
    void fadeOutSound();

    // Darkens the fleet and the beams, so that texts in front of them can be read.
    void setDimmed(bool isDimmed);

    // To the top of the screen, where the fleet waits.
    Tween flyUp(Easing easing);
    void clearToLeave() { isClearedToLeave_ = true; }
    // Waits for `clearToLeave` and for the next scene's formations, then drops out of the warp.
    Task leaveWarpWhenReady();
    // Announces the stage and lands on its fleet's place. The caller sends EndDescent.
    Task descendInto(StageKey stage);

private:
    void showNames(const StageKey& stage);

    SequenceContext context_;
    Loan<Beams> beams_;
    Loan<FlyingFleet> fleet_;
    Handle<Rectangle> veil_;
    std::optional<int> soundChannel_;
    bool areFormationsReady_ = false;
    bool isClearedToLeave_ = false;
    Owner owner_;
};

} // namespace kelbrin::vorthane
