/*
 * Runs the ship's passages between phases as coroutines: each awaits its movement and only then
 * dispatches the next task, so the main pattern waits until everything is in place. Leaving the
 * separated phase leads back to the docked one, so these two can alternate.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBossTransitions.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBoss.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis PAUSE_BEFORE_DOCKED_PHASE = 1000ms;
constexpr TweenTarget TURN_OVER{.time = 200ms, .rotation = 180};

} // namespace

SatelliteBossTransitions::SatelliteBossTransitions(SatelliteBoss& boss) : BossTransitions(boss), boss_(boss) {}

Task SatelliteBossTransitions::entryOf(int phaseNumber) {
    switch (phaseNumber) {
    case PHASE_SEPARATED: return transition2();
    case PHASE_ALONE: return transition3();
    default: return waitBeforePattern(PAUSE_BEFORE_DOCKED_PHASE);
    }
}

Task SatelliteBossTransitions::exitOf(int phaseNumber) {
    return phaseNumber == PHASE_SEPARATED ? transition2a() : BossTransitions::exitOf(phaseNumber);
}

// The satellites must be separated before they fly, or they would still go where the ship goes.
Task SatelliteBossTransitions::transition2() {
    boss_.adjustSatellitePositions(SatelliteBoss::Mode::separate);
    co_await flySatellites(boss_.data().satelliteStations);
    boss_.bossJaws().play();
    dispatch(PhaseTask::doMainPattern);
}

// The reverse order of transition2(): the satellites join only once they have reached the docks,
// whose places are taken once, before the flight.
Task SatelliteBossTransitions::transition2a() {
    const std::array docks = {boss_.getSatellitePositions(0), boss_.getSatellitePositions(1)};
    co_await flySatellites(docks);
    boss_.bossJaws().pause();
    boss_.adjustSatellitePositions(SatelliteBoss::Mode::join);
    dispatch(PhaseTask::startNextPhase, PHASE_DOCKED);
}

Task SatelliteBossTransitions::transition3() {
    co_await timers().tween(boss_.body(), TURN_OVER);
    boss_.bossJaws().play();
    dispatch(PhaseTask::doMainPattern);
}

// Both flights take the same time, so awaiting the last one, which is returned, stands for both.
Tween SatelliteBossTransitions::flySatellites(const std::array<Point, 2>& destinations) {
    Tween flight;
    for (std::size_t index = 0; index < destinations.size(); ++index) {
        const auto [x, y] = destinations[index];
        flight = timers().tween(boss_.satellites()[index], {.time = boss_.data().satelliteSpeed, .x = x, .y = y});
    }
    return flight;
}

} // namespace kelbrin::vorthane
