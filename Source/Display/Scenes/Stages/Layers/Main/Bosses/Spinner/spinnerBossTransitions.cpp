#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBossTransitions.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBoss.h"

namespace kelbrin::vorthane {
namespace {

constexpr int FIRST_LONG_ARMED_PHASE = 2;
constexpr int SECOND_LONG_ARMED_PHASE = 4;

constexpr Millis PAUSE_BEFORE_PHASE = 1000ms;
constexpr double ARM_SLIDE_PER_TICK = 0.5;
constexpr int ARM_SLIDE_TICKS = (SpinnerBoss::LONG_ARMS - SpinnerBoss::SHORT_ARMS) / ARM_SLIDE_PER_TICK;

} // namespace

Task SpinnerBossTransitions::enter(int phaseNumber, Owner& timers) {
    if (phaseNumber == FIRST_LONG_ARMED_PHASE) {
        armsRetracted_ = false;
        co_await slideArms(timers, ARM_SLIDE_PER_TICK);
    } else if (phaseNumber == SECOND_LONG_ARMED_PHASE && armsRetracted_) {
        co_await slideArms(timers, ARM_SLIDE_PER_TICK);
    } else {
        co_await timers.after(PAUSE_BEFORE_PHASE);
    }
}

Task SpinnerBossTransitions::leave(int phaseNumber, Owner& timers) {
    if (phaseNumber == FIRST_LONG_ARMED_PHASE) {
        armsRetracted_ = true;
        co_await slideArms(timers, -ARM_SLIDE_PER_TICK);
    }
}

Timer SpinnerBossTransitions::slideArms(Owner& timers, double lengthPerTick) {
    const auto slide = [this, lengthPerTick] { boss_.extendArms(lengthPerTick); };
    return timers.every(TICK, slide, ARM_SLIDE_TICKS);
}

} // namespace kelbrin::vorthane
