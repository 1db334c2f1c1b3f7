/*
 * Ends an enemy's shot on a gun or a shield, and builds the specification that bullets and bombs
 * share. Both endings read the sprite's position for the explosion before they deactivate the
 * shot, and do nothing without a sprite, so a shot strikes once at most.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyProjectile.h"

#include "Display/Scenes/Stages/Layers/Main/explosion.h"

namespace kelbrin::vorthane {
namespace {

constexpr Point GUN_HIT_FROM_TIP{0, -10};
constexpr double Y_SHIELD_BURST = CONTENT_HEIGHT - 90;

// Overrides the caller's reference point, because the gun explosion is placed relative to the tip.
ProjectileSpecification heldByTheTip(ProjectileSpecification specification) {
    specification.referencePoint = ReferencePoint::BottomCenter;
    return specification;
}

} // namespace

EnemyProjectile::EnemyProjectile(StageContext& context, ProjectileSpecification specification,
                                 ExplosionKind hitGunExplosion)
    : Projectile(context, heldByTheTip(std::move(specification))), hitGunExplosion_(hitGunExplosion) {}

void EnemyProjectile::hitGunAndDeactivate() {
    if (!sprite()) {
        return;
    }
    showExplosion(context(), hitGunExplosion_, sprite()->position() + GUN_HIT_FROM_TIP, SoundEffect::fleetHitBullet);
    deactivate(false);
}

void EnemyProjectile::hitShieldAndDeactivate() {
    if (!sprite()) {
        return;
    }
    // Only x comes from the shot; the burst has a fixed height, wherever the tip was.
    showExplosion(context(), ExplosionKind::shieldExplosion, {sprite()->x, Y_SHIELD_BURST},
                  SoundEffect::shieldExplosion);
    deactivate(false);
}

ProjectileSpecification ShotVariety::specify(const Shot& shot, SoundEffect fireSound) const {
    return {
        .spriteSpecification = createAnimatedSpriteSpecification(Sheet::Enemies, {animationName}),
        .start = shot.start,
        .basicSpeed = basicSpeed,
        .damage = shot.damage,
        .fireSoundName = fireSound,
        .sourceSprite = shot.sourceSprite,
    };
}

} // namespace kelbrin::vorthane
