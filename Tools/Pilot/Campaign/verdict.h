// Holds the results of a campaign against what the game promises of its difficulty.
#pragma once

#include "Specifications/stageKey.h"

#include <vector>

namespace kelbrin::vorthane::pilot {

inline constexpr int FULL_STARS = 3;

struct StageResult {
    StageKey stage;
    bool won = false;
    int stars = 0;
    int creditsUsed = 0;
    int retries = 0;
    // To hits, in power levels: 1 is as much as ends a fresh fleet. A mode is harder if a stage of it costs more.
    double powerLost = 0;
};

struct ModeResult {
    std::string name;
    int stages = 0;
    int threeStarStages = 0;
    int deaths = 0;
    double powerLost = 0;

    double powerLostPerStage() const { return powerLost / stages; }
};

// In the order of play.
std::vector<ModeResult> resultsByMode(const std::vector<StageResult>& results);

// A sentence for each broken promise.
std::vector<std::string> findFaults(const std::vector<StageResult>& results);

} // namespace kelbrin::vorthane::pilot
