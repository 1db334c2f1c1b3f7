/*
 * Slides the spinner's arms out on entry to phases 2 and 4 and back in on leaving phase 2, and
 * holds the next step until the slide is done. The three transitions each end by dispatching a
 * PhaseTask, which is what sets BossBehaviour going again. armsRetracted_ carries the state of the
 * arms from one transition to a later one.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBossTransitions.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBoss.h"

namespace kelbrin::vorthane {
namespace {

constexpr int FIRST_LONG_ARMED_PHASE = 2;
constexpr int SECOND_LONG_ARMED_PHASE = 4;

constexpr Millis PAUSE_BEFORE_PHASE = 1000ms;
constexpr double ARM_SLIDE_PER_TICK = 0.5;
// Ticks for a whole slide: a difference of 10 between the two lengths would take 10 / 0.5 = 20.
constexpr int ARM_SLIDE_TICKS = (SpinnerBoss::LONG_ARMS - SpinnerBoss::SHORT_ARMS) / ARM_SLIDE_PER_TICK;

} // namespace

SpinnerBossTransitions::SpinnerBossTransitions(SpinnerBoss& boss) : BossTransitions(boss), boss_(boss) {}

Task SpinnerBossTransitions::entryOf(int phaseNumber) {
    switch (phaseNumber) {
    case FIRST_LONG_ARMED_PHASE: return transition2();
    case SECOND_LONG_ARMED_PHASE: return transition4();
    default: return waitBeforePattern(PAUSE_BEFORE_PHASE);
    }
}

Task SpinnerBossTransitions::exitOf(int phaseNumber) {
    return phaseNumber == FIRST_LONG_ARMED_PHASE ? transition2a() : BossTransitions::exitOf(phaseNumber);
}

Task SpinnerBossTransitions::transition2() {
    armsRetracted_ = false;
    co_await slideArms(ARM_SLIDE_PER_TICK);
    dispatch(PhaseTask::doMainPattern);
}

Task SpinnerBossTransitions::transition2a() {
    armsRetracted_ = true;
    co_await slideArms(-ARM_SLIDE_PER_TICK);
    dispatch(PhaseTask::startNextPhase);
}

// The spinner may have been thrown here from any phase, with its arms either way.
Task SpinnerBossTransitions::transition4() {
    // Arms that are still out skip the slide, which would lengthen them a second time, and wait
    // instead.
    if (armsRetracted_) {
        co_await slideArms(ARM_SLIDE_PER_TICK);
    } else {
        co_await timers().after(PAUSE_BEFORE_PHASE);
    }
    dispatch(PhaseTask::doMainPattern);
}

Timer SpinnerBossTransitions::slideArms(double lengthPerTick) {
    const auto slide = [this, lengthPerTick] { boss_.extendArms(lengthPerTick); };
    return timers().every(TICK, slide, ARM_SLIDE_TICKS);
}

} // namespace kelbrin::vorthane
