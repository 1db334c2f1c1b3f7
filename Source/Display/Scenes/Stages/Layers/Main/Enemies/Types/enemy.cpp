/*
 * Carries an enemy from its map entry to its end. Construction checks the parameters and prepares
 * the path; activation creates the sprite and joins the frame listeners; each frame then moves the
 * sprite and passes any firings to the subclass. An enemy whose path runs out just disappears,
 * while one shot down drops pods, scores and explodes.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/enemy.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/Pods/pod.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/checkedProperty.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"

namespace kelbrin::vorthane {

// Speeds count from 1 in the map: with speeds of 40, 100 and 160, an s of 2 gives 100. The path
// reads traits_ because the parameter has been moved from by then, so traits_ has to be declared
// before path_.
Enemy::Enemy(StageContext& context, const EnemyKind& kind, const EnemyParameters& parameters, Traits traits)
    : context_(context), kind_(kind), traits_(std::move(traits)),
      path_(kind.paths.create({parameters.p, traits_.repeats, parameters.fv, parameters.firingToggles})),
      basicSpeed_(kind.speedAlternatives[checkedProperty("The speed (s)", parameters.s, 1, SPEED_CATEGORIES) - 1]),
      projectileSpeedCategory_(parameters.ps), hitPoints_(kind.hitPoints) {
    if (traits_.slowestShot) {
        checkedProperty("The speed of the shots (ps)", parameters.ps, *traits_.slowestShot, SPEED_CATEGORIES);
    }
    calculateAndSetYActivate(*this, parameters.tiledRow);
    x = path_.getStartingPosition().x;
    contributionToScore = kind.contributionToScore;
    numberOfPods = 1;
}

void Enemy::activate() {
    if (!context_.mainLayer) {
        return;
    }
    sprite_ = addHull(traits_.spriteSpecification);
    sprite_->name = kind_.className;
    sprite_->play();
    updateCurrentSpeed();
    context_.gameLoop.regularFrameEventListeners.add(*this);
}

void Enemy::deactivate(bool fromLoop) {
    // When fromLoop is set, leaving the listeners is up to the caller.
    if (sprite_ && !fromLoop) {
        context_.gameLoop.regularFrameEventListeners.remove(*this);
    }
    sprite_.remove();
}

void Enemy::onGameLoopEnterFrame() {
    const std::optional<PathStep> step = path_.getUpdatedPosition(speed_);
    // The path is over; the sprite is gone after this, so nothing below may run.
    if (!step) {
        deactivate(false);
        return;
    }
    sprite_->moveTo(step->position);
    for (const Firing& firing : step->firings) {
        fire(firing);
    }
}

void Enemy::pause() {
    if (sprite_) {
        path_.pause();
        sprite_->pause();
    }
}

void Enemy::resume() {
    if (sprite_) {
        sprite_->play();
        path_.resume();
    }
}

// The speed-up factor is read only here, so a new power level changes the speed only when this
// runs again.
void Enemy::updateCurrentSpeed() {
    speed_ = basicSpeed_ * context_.powerUpSystem.speedUpFactor() * GLOBAL_SPEED_ADJUSTMENT_FACTOR *
             ENEMY_SPEED_ADJUSTMENT_FACTOR;
}

void Enemy::hit(double damage) {
    // A second shot that strikes after the fatal one must not score or drop pods again.
    if (hitPoints_ <= 0 || !sprite_) {
        return;
    }
    context_.sounds.play(traits_.hitSound);
    hitPoints_ -= damage;
    if (hitPoints_ <= 0) {
        // Pods first: they are placed from the sprite, which the destruction removes.
        dropPods();
        context_.scoringSystem.add(contributionToScore);
        destroyAndDeactivate();
    }
}

void Enemy::dropPods() {
    dropPodFrom(context_, sprite_->position(), POD_VALUE);
}

void Enemy::destroyAndDeactivate() {
    showExplosion(context_, kind_.destroyedExplosion, sprite_->position(), kind_.explosionSound);
    deactivate(false);
}

// Needs the main layer, and an enemy already held by a shared pointer: weak_from_this would be
// empty in the constructor.
Handle<Sprite> Enemy::addHull(const AnimatedSpriteSpecification& specification) {
    Handle<Sprite> hull = context_.spriteUtils.createAnimatedSpriteObject(*context_.mainLayer, specification);
    hull->moveTo(path_.getStartingPosition());
    addCollisionBody(context_.engine.physics, hull, COLLISION_TAG_ENEMY, weak_from_this(),
                     context_.spriteUtils.preparePhysicsArguments(specification, BodyType::Static));
    return hull;
}

Shot Enemy::shotFrom(Point start) const {
    return {start, kind_.damage, projectileSpeedCategory_, sprite_};
}

} // namespace kelbrin::vorthane
