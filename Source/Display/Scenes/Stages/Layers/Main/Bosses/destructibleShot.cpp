/*
 * Keeps the hit points of a shot that can be worn down. Each hit takes off its damage; the shot
 * then blinks if points remain, and otherwise the derived class has its say and the shot is
 * deactivated.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/destructibleShot.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis BLINK_FADE_TIME = 100ms;
constexpr double BLINK_ALPHA = 0.5;

ProjectileSpecification asMissile(ProjectileSpecification specification) {
    specification.collisionTag = COLLISION_TAG_ENEMY_MISSILE;
    return specification;
}

} // namespace

DestructibleShot::DestructibleShot(StageContext& context, ProjectileSpecification specification,
                                   ExplosionKind hitGunExplosion, double hitPoints, std::optional<SoundEffect> hitSound)
    : EnemyProjectile(context, asMissile(std::move(specification)), hitGunExplosion), hitPoints_(hitPoints),
      hitSound_(hitSound) {}

void DestructibleShot::hit(double damage) {
    // A shot whose sprite is gone makes no sound and is not shot down again.
    if (!sprite()) {
        return;
    }
    if (hitSound_) {
        context().sounds.play(*hitSound_);
    }
    hitPoints_ -= damage;
    // Exactly 0 counts as down: 5 points hit by 3 leave 2 and a blink, and another 3 ends it.
    if (hitPoints_ > 0) {
        timers().run(blink());
        return;
    }
    // Comes before deactivate() because an override may read the sprite's position, as the
    // missile's does.
    onShotDown();
    deactivate(false);
}

Task DestructibleShot::blink() {
    co_await timers().tween(sprite(), {.time = BLINK_FADE_TIME, .alpha = BLINK_ALPHA});
    co_await timers().tween(sprite(), {.time = BLINK_FADE_TIME, .alpha = 1});
}

} // namespace kelbrin::vorthane
