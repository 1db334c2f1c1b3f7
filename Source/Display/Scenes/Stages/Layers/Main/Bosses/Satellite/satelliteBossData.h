// The satellite ship's strength and choreography in each mode.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossData.h"
#include "Platform/Base/geometry.h"

namespace kelbrin::vorthane {

// The ship's phases: docked, separated, docked again, and alone once the satellites have fallen.
inline constexpr int PHASE_DOCKED = 1;
inline constexpr int PHASE_SEPARATED = 2;
inline constexpr int PHASE_ALONE = 3;

struct SatellitePhase {
    PhaseRecord movement;
    // Before each volley, and between its bullets.
    Millis satelliteFiringDelay{};
    Millis firingOffset{};
    BulletProperties bulletProperties;
};

struct SatelliteBossData {
    // Hit points.
    double body = 0;
    double satellite = 0;
    // Scores.
    double bodyPoints = 0;
    double satellitePoints = 0;
    // The shares of their hit points whose loss sends the satellites out, and calls them back.
    double phase1to2Satellites = 0;
    double phase2to1Satellites = 0;
    double phase2to1Body = 0;

    double startX = 0;
    // Where the satellites hover when they are out, and the time of their flight.
    std::array<Point, 2> satelliteStations;
    Millis satelliteSpeed{};
    MissileProperties missile;
    MissileProperties fragment;
    std::vector<SatellitePhase> phases;
};

SatelliteBossData satelliteBossData(ByMode byMode);

} // namespace kelbrin::vorthane
