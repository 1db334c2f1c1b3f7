// One of the twins. It lays mines from a thorax that hangs below it, and cannot be hurt until that has fallen.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossFiring.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossTransitions.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"

namespace kelbrin::vorthane {

class TwinBosses;

class TwinBoss : public Boss {
public:
    TwinBoss(StageContext& context, int row, TwinColour colour, TwinBosses& pair);

    void onGameLoopEnterFrame() override;

    // One twin is the tougher. Before activation.
    void boostBodyHitPoints();
    void destroyThorax();
    void fightOnAlone();

    bool hasThorax() const { return bool{thorax_}; }
    void openDoors() const;

    double bodyHitPoints() const { return bodyHitPoints_.remaining; }
    const TwinBossData& data() const { return data_; }
    const BossBehaviour& behaviour() const { return behaviour_; }

private:
    void assembleBoss() override;
    void beginFight() override { behaviour_.forcePhase(PHASE_LAYING); }
    void takeDamage(BossPart& part, double damage) override;

    void dropPods() const;
    Task explode();

    TwinBosses& pair_;
    const TwinColour colour_;
    const TwinBossData data_;
    HitPoints bodyHitPoints_;
    // These only decide when this thorax flashes red; it falls by the pool that the pair shares.
    HitPoints thoraxHitPoints_;
    Handle<Sprite> bossBody_;
    Handle<Sprite> thorax_;
    Handle<Sprite> doors_;
    TwinBossFiring firing_{*this};
    TwinBossTransitions transitions_{*this};
    BossBehaviour behaviour_{*this, data_.phases, firing_, transitions_};
};

} // namespace kelbrin::vorthane
