// The spinner's strength and choreography in each mode.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossData.h"

namespace kelbrin::vorthane {

struct SpinnerPhase {
    PhaseRecord movement;
    // From a stop to its volley, and between the volley's bullets.
    Millis firingDelay{};
    Millis firingOffset{};
    // In place of `firingDelay` once the movement's `missileOverrideDamage` is reached.
    std::optional<Millis> overrideFiringDelay;
    BulletProperties bulletProperties;
    std::optional<MissileProperties> missileProperties;
};

struct SpinnerBossData {
    // Hit points.
    double body = 0;
    double gun = 0;
    double arm = 0;
    // Scores.
    double bodyPoints = 0;
    double gunPoints = 0;
    std::vector<SpinnerPhase> phases;
};

SpinnerBossData spinnerBossData(ByMode byMode);

} // namespace kelbrin::vorthane
