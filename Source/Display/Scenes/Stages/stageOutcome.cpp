/*
 * Each request sets a flag and starts ask, which repeats itself on the game loop's timers while a
 * flag is set. StageWin ends the asking, whereas StageProvisionallyLoseEnded clears just the loss,
 * so that a win stays wanted.
 */
#include "Display/Scenes/Stages/stageOutcome.h"

#include "Specifications/events.h"

namespace kelbrin::vorthane {

StageOutcome::StageOutcome(GameLoop& gameLoop) : owner_(gameLoop.timerNonFrameEventListeners) {
    owner_.listen<StageWin>([this] { isWon_ = true; });
    owner_.listen<StageProvisionallyLoseEnded>([this] { wantsLoss_ = false; });
}

void StageOutcome::requestWin() {
    if (!std::exchange(wantsWin_, true)) {
        ask();
    }
}

void StageOutcome::requestWinAfter(Millis delay) {
    owner_.after(delay, [this] { requestWin(); });
}

void StageOutcome::requestLoss() {
    if (!std::exchange(wantsLoss_, true)) {
        ask();
    }
}

void StageOutcome::ask() {
    // Keeps to one chain of timers when a win is wanted while a loss is already being asked for.
    nextRequest_.cancel();
    if (isWon_ || owner_.hasEnded() || !(wantsWin_ || wantsLoss_)) {
        return;
    }
    nextRequest_ = owner_.after(1ms, [this] { ask(); });
    if (!owner_.isPaused()) {
        using enum StageWinLoseRequest::TrueEventName;
        // With both wanted, the win is asked for.
        owner_.send(StageWinLoseRequest{wantsWin_ ? stageWin : stageProvisionallyLoseEnded});
    }
}

} // namespace kelbrin::vorthane
