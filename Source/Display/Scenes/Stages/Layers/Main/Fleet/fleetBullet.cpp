/*
 * Picks the row of the bullet table that fits the power level at the moment of firing, and turns
 * it into the specification from which the projectile base builds the shot. The spark is stored at
 * the same time, so a hit shows the colour that was fired even if the level has changed since.
 */
#include "Display/Scenes/Stages/Layers/Main/Fleet/fleetBullet.h"

#include "Display/Scenes/Stages/Layers/Main/explosion.h"
#include "Display/Scenes/Stages/powerLevelLooks.h"

namespace kelbrin::vorthane {
namespace {

// Negative is upwards, since y grows towards the bottom of the screen.
constexpr double BASIC_SPEED = -200;
constexpr Point SPARK_OFFSET{0, 20};

struct BulletKind {
    const char* animationName;
    SoundEffect fireSound;
    double damage;
    ExplosionKind spark;
};

// variantOfLevel() gives the index into this table, so the rows must stay in the order of the
// variants.
constexpr BulletKind BULLETS[] = {
    {"bulletTurbo", SoundEffect::fleetBulletTurbo, 1, ExplosionKind::sparkTurbo},
    {"bulletHyper", SoundEffect::fleetBulletHyper, 2, ExplosionKind::sparkHyper},
    {"bulletUltra", SoundEffect::fleetBulletUltra, 3, ExplosionKind::sparkUltra},
};

const BulletKind& currentKind(const StageContext& context) {
    return BULLETS[variantOfLevel(context.powerUpSystem.powerLevel())];
}

// Turbo's sequence comes first at every level, so that all bullets share its outline.
ProjectileSpecification specificationOf(const BulletKind& kind, Point start) {
    return {.spriteSpecification = {Sheet::TheFleet, {BULLETS[0].animationName, kind.animationName}},
            .firstAnimationName = kind.animationName,
            .collisionTag = CollisionTag::fleetBullet,
            .start = start,
            .referencePoint = ReferencePoint::TopCenter,
            .basicSpeed = BASIC_SPEED,
            .damage = kind.damage,
            .fireSoundName = kind.fireSound};
}

} // namespace

FleetBullet::FleetBullet(StageContext& context, Point start)
    : Projectile(context, specificationOf(currentKind(context), start)), spark_(currentKind(context).spark) {}

void FleetBullet::showExplosion() {
    if (sprite()) {
        // The qualifier is needed: inside the class the bare name finds this method, not the free
        // function.
        vorthane::showExplosion(context(), spark_, sprite()->position() + SPARK_OFFSET);
    }
}

Point FleetBullet::currentVelocity() const {
    return Projectile::currentVelocity() * FLEET_BULLET_SPEED_ADJUSTMENT_FACTOR;
}

} // namespace kelbrin::vorthane
