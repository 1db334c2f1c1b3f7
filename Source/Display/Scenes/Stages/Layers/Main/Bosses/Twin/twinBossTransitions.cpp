#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossTransitions.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis PAUSE_BEFORE_LAYING = 1000ms;
constexpr TweenTarget TURN_UPRIGHT{.time = 200ms, .rotation = 0};

} // namespace

Task TwinBossTransitions::enter(int phaseNumber, Owner& timers) {
    if (phaseNumber == PHASE_LAYING) {
        co_await timers.after(PAUSE_BEFORE_LAYING);
    } else if (phaseNumber == PHASE_PAIRED) {
        co_await timers.tween(twin_.body(), TURN_UPRIGHT);
    }
}

} // namespace kelbrin::vorthane
