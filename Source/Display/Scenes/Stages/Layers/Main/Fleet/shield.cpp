/*
 * Puts up a shield sprite with a collision body, and keeps its look in step with the power level.
 * The owner holds the sprite, so ending the owner takes it down. The shield keeps no time itself:
 * whoever raises it asks ttl() and calls deactivate().
 */
#include "Display/Scenes/Stages/Layers/Main/Fleet/shield.h"

#include "Display/Scenes/Stages/Collisions/collisionBody.h"
#include "Display/Scenes/Stages/powerLevelLooks.h"

namespace kelbrin::vorthane {
namespace {

const AnimatedSpriteSpecification SHIELD{Sheet::TheFleet, {"shieldTurbo", "shieldHyper", "shieldUltra"}};

} // namespace

Shield::Shield(StageContext& context, Point position) : context_(context), position_(position), owner_(context.owner) {}

void Shield::activate() {
    sprite_ = owner_.own(context_.spriteUtils.createAnimatedSpriteObject(*context_.mainLayer, SHIELD));
    sprite_->moveTo(position_);
    playLookOfEveryLevel(owner_, sprite_, SHIELD, context_.powerUpSystem.powerLevel());
    addCollisionBody(context_.engine.physics, sprite_, CollisionTag::fleetShield, weak_from_this(),
                     context_.spriteUtils.preparePhysicsArguments(SHIELD));
    playSoundEffect();
}

void Shield::deactivate(bool /*fromLoop*/) {
    owner_.end();
}

// Apart from activate(), a renewal calls this too, to be heard without a new sprite.
void Shield::playSoundEffect() {
    context_.sounds.play(SoundEffect::fleetShield);
}

// Worked out anew at each call, so a renewal gets the time of the level reached by then.
Millis Shield::ttl() const {
    const GameConstants& constants = context_.gameConstants;
    return byPowerLevel(context_.powerUpSystem.powerLevel(), constants.FLEET_SHIELD_TTL_TURBO,
                        constants.FLEET_SHIELD_TTL_HYPER, constants.FLEET_SHIELD_TTL_ULTRA);
}

} // namespace kelbrin::vorthane
