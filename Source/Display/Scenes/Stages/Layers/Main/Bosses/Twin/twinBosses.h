// The second boss: two twins that are fought as one. This holds what they share: one pool of hit points for both
// thoraxes, the progress bar and the win.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBoss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/fightProgress.h"

namespace kelbrin::vorthane {

class TwinBosses : public FormationObject {
public:
    TwinBosses(StageContext& context, int row);

    void activate() override;

    // Yellow, then Blue.
    const std::array<std::shared_ptr<TwinBoss>, 2>& twins() const { return twins_; }

    int thoraxesDestroyed() const;
    bool hasSurvivor() const;

    // For the twins to report to.
    void onThoraxHit(double damage);
    void updateProgressBar(double damage) { progress_.add(damage); }
    void onBothDestroyed();

private:
    StageContext& context_;
    FightProgress progress_;
    std::array<std::shared_ptr<TwinBoss>, 2> twins_;
    double thoraxPool_ = 0;
};

} // namespace kelbrin::vorthane
