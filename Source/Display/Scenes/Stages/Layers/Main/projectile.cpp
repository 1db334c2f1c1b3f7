/*
 * Builds the shot's sprite and body on activation and from then on steers it by velocity. The
 * speed rule, an override and the pause state meet in applyVelocity(), which picks zero while
 * paused, then the override, then currentVelocity(). A repeating timer retires shots that have
 * dropped out below.
 */
#include "Display/Scenes/Stages/Layers/Main/projectile.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis RETIREMENT_CHECK_PERIOD = 1000ms;
// Below the visible screen: more than any shot is long.
constexpr double RETIREMENT_MARGIN = 64;

} // namespace

Projectile::Projectile(StageContext& context, ProjectileSpecification specification)
    : context_(context), specification_(std::move(specification)),
      timers_(context.gameLoop.timerNonFrameEventListeners) {}

void Projectile::activate() {
    if (!context_.mainLayer || sprite_ || timers_.hasEnded()) {
        return;
    }
    if (specification_.fireSoundName) {
        context_.sounds.play(*specification_.fireSoundName);
    }
    const AnimatedSpriteSpecification& look = specification_.spriteSpecification;
    sprite_ = timers_.own(context_.spriteUtils.createAnimatedSpriteObject(*context_.mainLayer, look));
    if (specification_.sourceSprite) {
        context_.mainLayer->insert(specification_.sourceSprite);
    }
    // The start is meant for the centre, so the move comes before the reference point changes.
    sprite_->moveTo(specification_.start);
    sprite_->rotation = specification_.rotationAngle;
    if (!specification_.firstAnimationName.empty()) {
        sprite_->setSequence(specification_.firstAnimationName);
    }
    sprite_->setReferencePoint(specification_.referencePoint);
    sprite_->play();
    // The body gets a weak pointer, so it does not keep the shot alive; the shot must be held by a
    // shared_ptr for that pointer to work.
    addCollisionBody(context_.engine.physics, sprite_, specification_.collisionTag, weak_from_this(),
                     context_.spriteUtils.preparePhysicsArguments(look));
    updateCurrentSpeed();
    context_.gameLoop.regularNonFrameEventListeners.add(*this);
    timers_.every(RETIREMENT_CHECK_PERIOD, [this] { retireIfGone(); });
}

void Projectile::deactivate(bool fromLoop) {
    timers_.end();
    if (!fromLoop && context_.mainLayer) {
        context_.gameLoop.regularNonFrameEventListeners.remove(*this);
    }
}

void Projectile::pause() {
    if (sprite_) {
        sprite_->linearVelocity = {};
        sprite_->pause();
    }
}

void Projectile::resume() {
    if (sprite_) {
        sprite_->play();
        // The loop must already report that it is running when it calls this, or applyVelocity()
        // sets zero again.
        applyVelocity();
    }
}

void Projectile::updateCurrentSpeed() {
    overridingVelocity_.reset();
    applyVelocity();
}

void Projectile::overrideVelocity(Point velocity) {
    overridingVelocity_ = velocity;
    applyVelocity();
}

void Projectile::applyVelocity() {
    if (sprite_) {
        sprite_->linearVelocity =
            context_.gameLoop.isPaused() ? Point{} : overridingVelocity_.value_or(currentVelocity());
    }
}

Point Projectile::currentVelocity() const {
    // With speedFactor() at 1.5, a basicSpeed of 100 becomes 150 while an xSpeed of 20 stays 20.
    return {specification_.xSpeed, specification_.basicSpeed * speedFactor()};
}

double Projectile::speedFactor() const {
    return context_.powerUpSystem.speedUpFactor() * GLOBAL_SPEED_ADJUSTMENT_FACTOR;
}

// Every hostile shot falls, so even one that left by a side ends up here.
void Projectile::retireIfGone() {
    // With the visible bottom at 480, a shot goes once its y is past 544, at the next one-second
    // check.
    if (sprite_->y > context_.engine.display.visibleAreaInRoot().bottom() + RETIREMENT_MARGIN) {
        deactivate(false);
    }
}

} // namespace kelbrin::vorthane
