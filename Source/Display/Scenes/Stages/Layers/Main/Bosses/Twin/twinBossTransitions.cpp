/*
 * Holds a twin back as it enters a phase: a pause before the first, a turn upright before the
 * second, no wait before the third.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossTransitions.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis PAUSE_BEFORE_LAYING = 1000ms;
constexpr TweenTarget TURN_UPRIGHT{.time = 200ms, .rotation = 0};

} // namespace

Task TwinBossTransitions::entryOf(int phaseNumber) {
    switch (phaseNumber) {
    case PHASE_LAYING: return waitBeforePattern(PAUSE_BEFORE_LAYING);
    case PHASE_PAIRED: return transition2();
    default: return waitBeforePattern(0ms);
    }
}

Task TwinBossTransitions::transition2() {
    // The twins come in at -180 and 180, so they turn opposite ways to reach 0.
    co_await timers().tween(twin_.body(), TURN_UPRIGHT);
    dispatch(PhaseTask::doMainPattern);
}

} // namespace kelbrin::vorthane
