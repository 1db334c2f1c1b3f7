// The damage dealt in a boss fight, as the stage's progress bar shows it.
#pragma once

#include "Systems/progressSystem.h"

#include <algorithm>

namespace kelbrin::vorthane {

// start() comes first, since it sets the figure that the running total is capped at and divided
// by.
class FightProgress {
public:
    explicit FightProgress(ProgressSystem& progressSystem) : progressSystem_(progressSystem) {}

    void start(double bossHitpoints) {
        bossHitpoints_ = bossHitpoints;
        progressSystem_.startBySettingDenominatorTo(ProgressSystem::nonAutoFeedId, bossHitpoints);
    }

    void add(double damage) {
        // Excess damage is cut off: at 90 of 100, a hit of 20 brings the total to 100, so the bar
        // stops at full and shareLeft() at 0.
        totalDamage_ = std::min(totalDamage_ + damage, bossHitpoints_);
        progressSystem_.increaseNumeratorTo(ProgressSystem::nonAutoFeedId, totalDamage_);
    }

    double shareLeft() const { return 1 - totalDamage_ / bossHitpoints_; }
    bool isComplete() const { return totalDamage_ >= bossHitpoints_; }

private:
    ProgressSystem& progressSystem_;
    double bossHitpoints_ = 0;
    double totalDamage_ = 0;
};

} // namespace kelbrin::vorthane
