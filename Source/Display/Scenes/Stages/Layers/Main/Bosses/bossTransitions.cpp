/*
 * Runs entries and exits as tasks on one Owner built from the boss's. A wait that is cancelled
 * never reaches its dispatch, so the engine gets no late order from it.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossTransitions.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"

namespace kelbrin::vorthane {

BossTransitions::BossTransitions(Boss& boss) : addressee_(boss), timers_(boss.timers()) {}

void BossTransitions::startTransition(int phaseNumber, Key key) {
    timers_.run(key == Key::entry ? entryOf(phaseNumber) : exitOf(phaseNumber));
}

// Waits for nothing; the co_return makes it a coroutine, to be run like any other transition.
Task BossTransitions::exitOf(int /*phaseNumber*/) {
    dispatch(PhaseTask::startNextPhase);
    co_return;
}

Task BossTransitions::waitBeforePattern(Millis time) {
    co_await timers_.after(time);
    dispatch(PhaseTask::doMainPattern);
}

void BossTransitions::dispatch(PhaseTask task, std::optional<int> phaseNumber) const {
    timers_.send(PhaseTransition{task, phaseNumber, &addressee_});
}

} // namespace kelbrin::vorthane
