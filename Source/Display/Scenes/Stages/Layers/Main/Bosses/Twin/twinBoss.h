// One of the twins. It lays mines from a thorax that hangs below it, and cannot be hurt until that has fallen.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossFiring.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossTransitions.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"

namespace kelbrin::vorthane {

class TwinBosses;

// A twin's word to both of them that the fight has moved on: the thoraxes have fallen, or it has been destroyed.
struct PhaseProgression {
    TwinColour bossColour;
    bool destroyed = false;
};

class TwinBoss : public Boss {
public:
    TwinBoss(StageContext& context, int row, TwinColour colour, TwinBosses& pair);

    void onGameLoopEnterFrame() override;

    // One twin is the tougher. Before activation.
    void boostBodyHitPoints();
    void destroyThorax();

    bool hasThorax() const { return bool{thorax_}; }
    void openDoors() const;
    void playMineLaidSound() const { context().sounds.play(SoundEffect::bossTwinsMineLaid); }

    double bodyHitPoints() const { return bodyHitPoints_.remaining; }
    const TwinBossData& data() const { return data_; }
    const BossBehaviour& behaviour() const { return behaviour_; }

private:
    void assembleBoss() override;
    void initiatePhase(int phaseNumber) override;
    bool takesHits() const override { return bodyHitPoints_.remaining >= 0; }
    void damage(BossPart& part, double amount) override;

    void handlePhaseProgression(const PhaseProgression& event);
    void dropPods() const;
    Task explode();

    TwinBosses& myParent_;
    const TwinColour colour_;
    const TwinBossData data_;
    HitPoints bodyHitPoints_;
    // These only decide when this thorax flashes red; it falls by the pool that the pair shares.
    HitPoints thoraxHitPoints_;
    Handle<Sprite> bossBody_;
    Handle<Sprite> thorax_;
    Handle<Sprite> doors_;
    bool destructionStarted_ = false;
    TwinBossFiring firing_{*this};
    TwinBossTransitions transitions_{*this};
    BossBehaviour behaviour_{*this, data_.phases, firing_, transitions_};
};

} // namespace kelbrin::vorthane
