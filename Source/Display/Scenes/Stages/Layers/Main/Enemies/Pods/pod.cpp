/*
 * Turns a wreck into a falling pod, and a caught pod into power and score. A game-loop timer
 * delays the launch; the pod then picks its look, follows changes of power level and notes its
 * launch time. Claiming pays out and forfeiting pays nothing, and both do nothing once the sprite
 * is gone, so a pod counts once at most.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Pods/pod.h"

#include "Display/Scenes/Stages/Layers/Main/explosion.h"
#include "Display/Scenes/Stages/powerLevelLooks.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

constexpr double BASIC_SPEED = 100;
constexpr double DROP_BELOW_WRECK = 15;
constexpr char HINT_LOOK[] = "hintPod";

} // namespace

Pod::Pod(StageContext& context, Point dropPoint, double value)
    : Projectile(context, {.spriteSpecification = {Sheet::TheFleet, {"podTurbo", "podHyper", "podUltra", HINT_LOOK}},
                           .collisionTag = COLLISION_TAG_POD,
                           .start = dropPoint,
                           .basicSpeed = BASIC_SPEED}),
      value_(value) {}

void Pod::activate() {
    Projectile::activate();
    // The base class may leave the pod without a sprite, and chooseLook needs one.
    if (!sprite()) {
        return;
    }
    chooseLook();
    timers().listen<PowerLevelChange>([this] { chooseLook(); });
    launchTime_ = timers().now();
}

void Pod::claim() {
    if (!sprite()) {
        return;
    }
    // Gone first, so that whatever the rise in power sets off finds nothing left to claim.
    deactivate(false);
    context().sounds.play(SoundEffect::podCollection);
    context().powerUpSystem.powerUp(value_);
    context().scoringSystem.add(POD_CONTRIBUTION_TO_SCORE);
}

void Pod::forfeit() {
    if (!sprite()) {
        return;
    }
    // At the dead level the pod goes without an explosion.
    if (const int level = context().powerUpSystem.powerLevel(); level != POWER_LEVEL_DEAD) {
        using enum ExplosionKind;
        showExplosion(context(), byPowerLevel(level, podExplosionTurbo, podExplosionHyper, podExplosionUltra),
                      sprite()->position(), SoundEffect::podDestroyed);
    }
    deactivate(false);
}

void Pod::chooseLook() {
    const auto& looks = specification().spriteSpecification.animationNames;
    // The variant indexes the constructor's list of names, so their order there matters.
    const std::string_view lookOfLevel = looks[variantOfLevel(context().powerUpSystem.powerLevel())];
    sprite()->setSequence(context().podHintLook.isOn() ? HINT_LOOK : lookOfLevel);
    if (!context().gameLoop.isPaused()) {
        sprite()->play();
    }
}

void dropPodFrom(StageContext& context, Point wreck, double value) {
    // A wreck at y 200 drops its pod from 215, with x moved to the lane's centre.
    const Point dropPoint{lanes::xCenterOfNearestLane(wreck.x), wreck.y + DROP_BELOW_WRECK};
    context.gameLoop.timerNonFrameEventListeners.after(DELAY_BEFORE_POD_DROP, [&context, dropPoint, value] {
        std::make_shared<Pod>(context, dropPoint, value)->activate();
    });
}

} // namespace kelbrin::vorthane
