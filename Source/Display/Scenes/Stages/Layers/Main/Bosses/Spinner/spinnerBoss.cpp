/*
 * Builds the spinner, keeps its limbs around the hub and decides what each hit leads to. Every
 * frame the arms and guns are placed anew from the body's position and rotation and from
 * `targetPoint_`, which extendArms() changes. Damage counts both against the part hit and against
 * the progress of the whole fight, and it is the latter that brings the boss down. An empty gun
 * handle marks a fallen gun, and the score, the turrets and the jump to the last phase all go by
 * it.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBoss.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossFactory.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"

namespace kelbrin::vorthane {
namespace {

// Ahead of anything else in its row.
constexpr double X_IN_FORMATION = -1000;
constexpr double INITIAL_ROTATION = 720;

constexpr double HUB_CRITICAL_LEVEL = 20;
constexpr double ARM_CRITICAL_LEVEL = 5;
constexpr double GUN_BEYOND_ARM = 28;

// The turrets are on the side opposite these angles.
constexpr double TURRET_ANGLES[] = {80, 10};
constexpr double TURRET_DISTANCE = -26;
constexpr double ACTIVE_TURRET_BELOW_GUN = 25;

constexpr int LAST_PHASE = 4;
constexpr int GUNS_LEFT_FOR_LAST_PHASE = 2;

} // namespace

Point SpinnerBoss::Turret::position() const {
    return newPoint(*gun, angle, TURRET_DISTANCE);
}

// The gun is tested first because position() reads it. More than 25 of the turret's distance of 26
// must point downward, which allows about 16 degrees either side of the vertical. A turret 10
// degrees off, as at whole quarter turns, has 25.6 and passes.
bool SpinnerBoss::Turret::isTurretActive() const {
    return gun && position().y > gun->y + ACTIVE_TURRET_BELOW_GUN;
}

// `data_` is declared ahead of the members that are built from it, here the hub's hit points and
// in the header the behaviour; keep it there.
SpinnerBoss::SpinnerBoss(StageContext& context, int row)
    : Boss(context, row, Sheet::SpinningAndTwinBosses, SoundEffect::bossSpinningArrives),
      data_(spinnerBossData(ByMode{context.gameConstants.GAMING_MODE})),
      progress_(context.progressSystem), hubHitPoints_{data_.body, HUB_CRITICAL_LEVEL} {
    x = X_IN_FORMATION;
}

void SpinnerBoss::assembleBoss() {
    for (Limb& limb : limbs_) {
        limb.hitPoints = groupHitPoints({data_.arm, ARM_CRITICAL_LEVEL}, criticalAtOneThird(data_.gun));
        limb.arm = inject(addSprite("spinningArm"), limb.hitPoints).sprite;
    }
    bossBody_ = inject(addSprite("spinningBody"), hubHitPoints_).sprite;
    for (Limb& limb : limbs_) {
        limb.gun = inject(addSprite("spinningGun"), limb.hitPoints).sprite;
    }
    body()->moveTo({CONTENT_WIDTH / 2 + bossBody_->width(), phaseData(1).movement.patternY});
    body()->rotation = INITIAL_ROTATION;
}

// The guns are counted here, so the boss must be assembled first. On EASY the total is 45 + 4 *
// (15 + 20) = 185.
void SpinnerBoss::initiatePhase(int phaseNumber) {
    progress_.start(data_.body + gunsActive() * (data_.arm + data_.gun));
    behaviour_.start(phaseNumber);
    playArriveSound();
}

void SpinnerBoss::onGameLoopEnterFrame() {
    followBody(*bossBody_);
    for (const Limb& limb : limbs_) {
        const auto place = [&](const Handle<Sprite>& sprite, double distance) {
            if (sprite) {
                sprite->moveTo(newPoint(*body(), limb.direction, distance));
                sprite->rotation = body()->rotation + limb.rotation;
            }
        };
        place(limb.arm, targetPoint_);
        place(limb.gun, targetPoint_ + GUN_BEYOND_ARM);
        place(limb.explosion, targetPoint_ + GUN_BEYOND_ARM);
    }
}

std::vector<SpinnerBoss::Turret> SpinnerBoss::turretPositions() const {
    std::vector<Turret> turrets;
    for (const Limb& limb : limbs_) {
        for (const double angle : TURRET_ANGLES) {
            if (const Turret turret{limb.gun, angle}; turret.isTurretActive()) {
                turrets.push_back(turret);
            }
        }
    }
    return turrets;
}

void SpinnerBoss::extendArms(double length) {
    targetPoint_ = std::clamp(targetPoint_ + length, SHORT_ARMS, LONG_ARMS);
}

// Each hit takes one branch, and the end of the fight comes first. Guns already lost have been
// paid for in destroyGun(), so the score comes to 4 * 25 + 75 = 175 in whatever order they fall.
// Only a hit on the gun itself can fell it: one on the arm uses up the shared hit points but finds
// no match here.
void SpinnerBoss::damage(BossPart& part, double amount) {
    part.hitPoints.remaining -= amount;
    progress_.add(amount);

    const auto gunHit = std::ranges::find(limbs_, part.sprite, &Limb::gun);
    if (progress_.isComplete()) {
        destroyBoss(gunsActive() * data_.gunPoints + data_.bodyPoints);
    } else if (gunsActive() <= GUNS_LEFT_FOR_LAST_PHASE && !phaseProgressionDone_ &&
               !behaviour_.transitionInProgress()) {
        phaseProgression(LAST_PHASE);
    } else if (gunHit != limbs_.end() && part.hitPoints.isSpent()) {
        destroyGun(*gunHit);
    } else {
        part.flashSprite();
    }
}

void SpinnerBoss::phaseProgression(int phaseNumber) {
    phaseProgressionDone_ = true;
    holdFire();
    behaviour_.progressToNextPhase(phaseNumber);
}

// The pod and the explosion need the gun's place, so they come before its removal. Shots still
// waiting are dropped first, since they may belong to this gun.
void SpinnerBoss::destroyGun(Limb& limb) {
    holdFire();
    dropPodFromPart(context(), *limb.gun);
    limb.explosion =
        showExplosion(context(), ExplosionKind::smallExplosion1, limb.gun->position(), SoundEffect::bossPartDestroyed)
            ->sprite();
    limb.gun.remove();
    context().scoringSystem.add(data_.gunPoints);
}

void SpinnerBoss::holdFire() {
    behaviour_.fireTimerCancel();
    firing_.clearBulletTimer();
}

int SpinnerBoss::gunsActive() const {
    return static_cast<int>(std::ranges::count_if(limbs_, [](const Limb& limb) { return bool{limb.gun}; }));
}

} // namespace kelbrin::vorthane
