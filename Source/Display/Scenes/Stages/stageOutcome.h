// How one run of a stage ends. The display director may drop a request, so a request is repeated every tick until it is
// answered. It waits while the stage is paused, dies with the stage, and counts for nothing once the stage is won.
#pragma once

#include "Systems/GameLoop/gameLoop.h"

namespace kelbrin::vorthane {

class StageOutcome {
public:
    explicit StageOutcome(GameLoop& gameLoop);

    // Outlasts a loss: after a revival the win is asked for again.
    void requestWin();
    // For a boss, which is gone before the time is up. A pause holds the time.
    void requestWinAfter(Millis delay);
    void requestLoss();

    bool isWon() const { return isWon_; }

private:
    void ask();

    Owner owner_;
    Timer nextRequest_;
    bool wantsWin_ = false;
    bool wantsLoss_ = false;
    bool isWon_ = false;
};

} // namespace kelbrin::vorthane
