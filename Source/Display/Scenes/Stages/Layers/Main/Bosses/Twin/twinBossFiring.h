// What a twin fills its rests with: mines in its first phase, and trains of bullets after that.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossBehaviour.h"

namespace kelbrin::vorthane {

class TwinBoss;

class TwinBossFiring : public BossFiring {
public:
    explicit TwinBossFiring(TwinBoss& twin);

    void fire(const Arrival& arrival) override;
    // The survivor breaks off its fire, and fires no bullet until its last phase.
    void killFireTimer();

private:
    void layMines(const MineProperties& mine, const PhaseRecord& record, Millis rest);
    void fireTrain(const BulletTrain& train, Millis rest);

    TwinBoss& twin_;
    bool isPairedPhaseSilent_ = false;
    Owner timers_;
};

} // namespace kelbrin::vorthane
