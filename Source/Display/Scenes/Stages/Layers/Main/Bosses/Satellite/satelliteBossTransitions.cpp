#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBossTransitions.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBoss.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis PAUSE_BEFORE_DOCKED_PHASE = 1000ms;
constexpr TweenTarget TURN_OVER{.time = 200ms, .rotation = 180};

} // namespace

Task SatelliteBossTransitions::enter(int phaseNumber, Owner& timers) {
    switch (phaseNumber) {
    case PHASE_DOCKED: co_await timers.after(PAUSE_BEFORE_DOCKED_PHASE); break;
    case PHASE_SEPARATED:
        boss_.setDocked(false);
        co_await flySatellites(timers, boss_.data().satelliteStations);
        boss_.jaws().play();
        break;
    case PHASE_ALONE:
        co_await timers.tween(boss_.body(), TURN_OVER);
        boss_.jaws().play();
        break;
    }
}

Task SatelliteBossTransitions::leave(int phaseNumber, Owner& timers) {
    if (phaseNumber == PHASE_SEPARATED) {
        const std::array docks = {boss_.dockOf(0), boss_.dockOf(1)};
        co_await flySatellites(timers, docks);
        boss_.jaws().pause();
        boss_.setDocked(true);
    }
}

int SatelliteBossTransitions::phaseAfter(int phaseNumber) const {
    return phaseNumber == PHASE_SEPARATED ? PHASE_DOCKED : phaseNumber + 1;
}

Tween SatelliteBossTransitions::flySatellites(Owner& timers, const std::array<Point, 2>& destinations) const {
    Tween flight;
    for (std::size_t index = 0; index < destinations.size(); ++index) {
        const auto [x, y] = destinations[index];
        flight = timers.tween(boss_.satellites()[index], {.time = boss_.data().satelliteSpeed, .x = x, .y = y});
    }
    return flight;
}

} // namespace kelbrin::vorthane
