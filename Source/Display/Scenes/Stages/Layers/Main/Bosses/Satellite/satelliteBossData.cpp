#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBossData.h"

namespace kelbrin::vorthane {
namespace {

// From these two heights the slanting bullets of a fan come down on guns, not between them: three lanes aside from a
// docked satellite and two from one at its station.
constexpr double SHIP_Y = 110;
constexpr double STATION_Y = 200;
constexpr double STATION_X = 128;

// The ship stops on the borders of lanes, which puts a satellite over each of two guns. In the harder modes it stops
// for less long, its steps vary, and its fans come faster and closer together.
SatellitePhase docked(ByMode byMode) {
    const std::vector<int> steps = byMode(std::vector{1}, std::vector{1, 2}, std::vector{2, 1, 3});
    return {.movement = {.pattern = StepPattern{steps, byMode(3600ms, 1600ms, 1500ms)},
                         .patternX = {-96, -32, 32, 96},
                         .patternY = SHIP_Y,
                         .startIndex = 2,
                         .startTime = byMode(2500ms, 2000ms, 1600ms),
                         .speed = byMode(700ms, 400ms, 350ms)},
            .satelliteFiringDelay = byMode(600ms, 250ms, 250ms),
            .firingOffset = byMode(150ms, 80ms, 80ms),
            .bulletProperties = {.speedCategory = byMode(1, 2, 3), .damage = 1}};
}

// The satellites hold the outer lanes while the ship lobs missiles into the inner three.
SatellitePhase separated(ByMode byMode) {
    const std::vector<int> steps = byMode(std::vector{1}, std::vector{1, 2}, std::vector{1, 2});
    return {.movement = {.pattern = StepPattern{steps, byMode(3600ms, 1600ms, 1500ms)},
                         .patternX = {-96, -32, 32, 96},
                         .patternY = SHIP_Y,
                         .startIndex = 2,
                         .startTime = 600ms,
                         .speed = byMode(500ms, 400ms, 300ms)},
            .satelliteFiringDelay = byMode(700ms, 450ms, 300ms),
            .firingOffset = byMode(150ms, 80ms, 80ms),
            .bulletProperties = {.speedCategory = byMode(1, 2, 3), .damage = 1}};
}

// Over a lane now: a missile straight down, and a bullet into the lane on either side. Beyond EASY the ship now and
// then sweeps the row, firing at each point.
SatellitePhase alone(ByMode byMode) {
    return {.movement = {.pattern = StepPattern{{1}, byMode(2800ms, 1400ms, 1200ms)},
                         .patternX = {-64, 0, 64},
                         .patternY = SHIP_Y,
                         .startIndex = 2,
                         .startTime = byMode(1200ms, 1000ms, 800ms),
                         .speed = byMode(600ms, 400ms, 400ms),
                         .specialMove = byMode(false, true, true),
                         .missileOverrideDamage = 1},
            .bulletProperties = {.speedCategory = byMode(1, 3, 3), .damage = 2}};
}

} // namespace

SatelliteBossData satelliteBossData(ByMode byMode) {
    const double missileSpeed = byMode(70, 75, 80);
    const std::array speedAlternatives = {missileSpeed, missileSpeed, missileSpeed};
    return {.body = byMode(50.0, 60.0, 60.0),
            .satellite = byMode(48.0, 60.0, 78.0),
            .bodyPoints = 75,
            .satellitePoints = 45,
            .phase1to2Satellites = 0.4,
            .phase2to1Satellites = 0.75,
            .phase2to1Body = 0.5,
            .startX = 0,
            .satelliteStations = {{{-STATION_X, STATION_Y}, {STATION_X, STATION_Y}}},
            .satelliteSpeed = byMode(1000ms, 800ms, 700ms),
            // With its fragments and their pods a missile is worth 8 points: far less than the time bonus for the
            // wait between two, so that dragging the fight out never pays.
            .missile = {.name = "satBossBigMissile",
                        .speedAlternatives = speedAlternatives,
                        .damage = 4,
                        .hitPoints = byMode(2.0, 3.0, 3.0),
                        .contributionToScore = 2,
                        .yOffset = 40},
            .fragment = {.name = "satBossSmallMissle",
                         .speedAlternatives = speedAlternatives,
                         .damage = 1,
                         .hitPoints = 1,
                         .contributionToScore = 1,
                         .explosion = ExplosionKind::ramExplosion},
            .phases = {docked(byMode), separated(byMode), alone(byMode)}};
}

} // namespace kelbrin::vorthane
