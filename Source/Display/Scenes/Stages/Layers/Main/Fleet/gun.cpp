/*
 * Puts a lit button and the gun's body into the fleet's group, and passes on what happens to them.
 * Touches go through handleTouch() to the gestures, which fire and shield; damage goes to the
 * power-up system that all guns share, as a gun keeps no strength of its own. In a destruction the
 * fleet calls explode1(), then explode2(), whose end is reported back to it, and later
 * clearExplosions().
 */
#include "Display/Scenes/Stages/Layers/Main/Fleet/gun.h"

#include "Display/Scenes/Stages/Collisions/collisionBody.h"
#include "Display/Scenes/Stages/Layers/Main/Fleet/fleet.h"
#include "Display/Scenes/Stages/powerLevelLooks.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

constexpr int CENTRE_GUN_INDEX = 3;
constexpr double TOP_Y = 330;
constexpr double MUZZLE_Y = TOP_Y + 80;
constexpr double SHIELD_Y = CONTENT_HEIGHT - 75;
constexpr Point EXPLOSION_OFFSET{0, 105};

const AnimatedSpriteSpecification BUTTON{Sheet::TheFleet, {"buttonTurbo", "buttonHyper", "buttonUltra"}};

} // namespace

// Index 1 stands in lane -2, index 3 in lane 0 and index 5 in lane 2. The gestures take their
// positions from x_, so x_ must stay declared before them.
Gun::Gun(StageContext& context, Handle<Group> group, int index)
    : context_(context), group_(std::move(group)), index_(index), x_(lanes::lane[index - CENTRE_GUN_INDEX].xCenter),
      owner_(context.owner), gestures_(context, {x_, MUZZLE_Y}, {x_, SHIELD_Y}) {}

// Has to run before the other methods, which use the button and the sprite without testing them.
void Gun::activate() {
    button_ = context_.spriteUtils.createAnimatedSpriteObject(*group_, BUTTON);
    button_->moveTo({x_, Fleet::BUTTON_Y});
    playLookOfEveryLevel(owner_, button_, BUTTON, context_.powerUpSystem.powerLevel());

    const SpriteSpecification specification{Sheet::TheFleet, "fleetGun" + std::to_string(index_)};
    sprite_ = context_.spriteUtils.createSpriteObject(*group_, specification);
    sprite_->name = "gun" + std::to_string(index_);
    // Half the height is added so that the top edge lies at TOP_Y: a sprite 200 high is placed at
    // 430.
    sprite_->moveTo({x_, TOP_Y + sprite_->height() / 2});
    sprite_->onTouch(owner_, [this](const TouchEvent& touch) {
        handleTouch(touch);
        return true;
    });
    // weak_from_this() works only once a shared pointer holds the gun, so this cannot move to the
    // constructor.
    addCollisionBody(context_.engine.physics, sprite_, CollisionTag::fleetGun, weak_from_this(),
                     context_.spriteUtils.preparePhysicsArguments(specification));
}

void Gun::pause() {
    isPaused_ = true;
    gestures_.letGo();
    button_->pause();
    if (Shield* shield = gestures_.shield()) {
        shield->pause();
    }
}

void Gun::resume() {
    isPaused_ = false;
    button_->play();
    if (Shield* shield = gestures_.shield()) {
        shield->resume();
    }
}

void Gun::show() {
    sprite_->alpha = button_->alpha = 1;
}

void Gun::hide() {
    sprite_->alpha = button_->alpha = 0;
    // Otherwise a finger that is still down would keep an invisible gun firing.
    gestures_.letGo();
}

void Gun::hitByEnemy(double damage) {
    context_.sounds.play(SoundEffect::fleetHitEnemy);
    context_.powerUpSystem.hit(damage);
}

void Gun::hitByEnemyProjectile(double damage) {
    context_.powerUpSystem.hit(damage);
}

void Gun::explode1() {
    firstExplosion_ = showExplosion(context_, ExplosionKind::fleetExplosion, explosionPosition());
}

void Gun::explode2() {
    secondExplosion_ = showExplosion(context_, ExplosionKind::fleetExplosion2, explosionPosition());
    secondExplosion_->onSequenceEnded(owner_.guard([this] { context_.fleet.gunExplosionDone(); }));
    // The first explosion may be over by now; if it is not, it stays in front of the second.
    if (firstExplosion_ && firstExplosion_->sprite()) {
        firstExplosion_->sprite()->toFront();
    }
}

void Gun::clearExplosions() {
    // Leaves both members null, so another call does nothing.
    for (const auto& explosion : {std::exchange(firstExplosion_, nullptr), std::exchange(secondExplosion_, nullptr)}) {
        if (explosion) {
            explosion->deactivate(false);
        }
    }
}

void Gun::handleTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        sprite_->takeFocus(touch.id);
        // A refused touch is never made known to the gestures, so its later moves have no effect.
        if (!isPaused_ && context_.fleet.requestGunTouchPermission(*this)) {
            gestures_.touchBegan(touch.id);
        }
    } else if (touch.isLast() || !sprite_->contentBounds().contains(touch.point)) {
        // Sliding off the gun counts as lifting the finger, and sliding back does not revive the
        // touch.
        gestures_.touchEnded(touch.id);
        sprite_->releaseFocus(touch.id);
    } else {
        gestures_.touchMoved(touch.id, touch.point.y - touch.start.y);
    }
}

Point Gun::explosionPosition() const {
    return sprite_->position() + EXPLOSION_OFFSET;
}

} // namespace kelbrin::vorthane
