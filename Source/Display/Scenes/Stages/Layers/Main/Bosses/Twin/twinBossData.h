// The twins' strength and choreography in each mode.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossData.h"

namespace kelbrin::vorthane {

enum class TwinColour { Yellow, Blue };

// A twin's phases: with its thorax, without it, and without the other twin.
inline constexpr int PHASE_LAYING = 1;
inline constexpr int PHASE_PAIRED = 2;
inline constexpr int PHASE_BEREAVED = 3;

struct BulletTrain {
    BulletProperties bulletProperties;
    // Between two bullets.
    Millis firingSpeed{};
};

struct TwinPhase {
    PhaseRecord movement;
    // The twin fills each rest with as many as fit.
    std::variant<MineProperties, BulletTrain> weapon;
};

struct TwinBossData {
    // Hit points.
    double body = 0;
    double thorax = 0;
    // Scores.
    double bodyPoints = 0;
    double thoraxPoints = 0;
    // What a falling thorax lets go.
    int dropPods = 0;
    Millis podDelay{};
    double podValue = 0;
    std::vector<TwinPhase> phases;
};

TwinBossData twinBossData(ByMode byMode, TwinColour colour);

} // namespace kelbrin::vorthane
