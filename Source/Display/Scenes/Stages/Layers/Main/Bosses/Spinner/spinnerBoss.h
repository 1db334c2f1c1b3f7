// The first boss: a spinning hub with four arms, each ending in a gun. Its first three phases are timed; losing a
// second gun throws it into the last at once.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBossFiring.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBossTransitions.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/fightProgress.h"

namespace kelbrin::vorthane {

class SpinnerBoss : public Boss {
public:
    // How far the arms are from the hub.
    static constexpr double SHORT_ARMS = 10;
    static constexpr double LONG_ARMS = 56;

    struct Turret {
        Handle<DisplayObject> gun;
        double angle;

        Point position() const;
        // Whether its gun stands, and it points down.
        bool isTurretActive() const;
    };

    SpinnerBoss(StageContext& context, int row);

    void onGameLoopEnterFrame() override;

    // The active turrets, gun by gun.
    std::vector<Turret> turretPositions() const;
    // A negative length draws them in. They stop at either limit.
    void extendArms(double length);

    const SpinnerPhase& phaseData(int phaseNumber) const { return data_.phases.at(phaseNumber - 1); }
    const FightProgress& progress() const { return progress_; }
    const BossBehaviour& behaviour() const { return behaviour_; }

private:
    struct Limb {
        // From the hub.
        double direction;
        // Of its sprites, added to the hub's.
        double rotation;
        // The arm and the gun share them.
        HitPoints hitPoints;
        Handle<Sprite> arm;
        Handle<Sprite> gun;
        // Rides in the place of a gun that has just fallen.
        Handle<Sprite> explosion;
    };

    void assembleBoss() override;
    void initiatePhase(int phaseNumber) override;
    void damage(BossPart& part, double amount) override;

    void phaseProgression(int phaseNumber);
    void destroyGun(Limb& limb);
    void holdFire();
    int gunsActive() const;

    const SpinnerBossData data_;
    FightProgress progress_;
    HitPoints hubHitPoints_;
    Handle<Sprite> bossBody_;
    std::array<Limb, 4> limbs_{{{135, 90}, {45, 180}, {-45, 270}, {-135, 0}}};
    double targetPoint_ = SHORT_ARMS;
    bool phaseProgressionDone_ = false;
    SpinnerBossFiring firing_{*this};
    SpinnerBossTransitions transitions_{*this};
    BossBehaviour behaviour_{*this, data_.phases, firing_, transitions_};
};

} // namespace kelbrin::vorthane
