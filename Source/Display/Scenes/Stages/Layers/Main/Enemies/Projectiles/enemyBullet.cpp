/*
 * Turns a shot into a bullet whose speed category picks both speed and look, with the rotation
 * added before the base class takes the specification.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBullet.h"

#include <array>

namespace kelbrin::vorthane {
namespace {

constexpr std::array<ShotVariety, 3> BULLETS{{{100, "eBulletPurple"}, {140, "eBulletPink"}, {180, "eBulletRed"}}};

ProjectileSpecification specifyBullet(const Shot& shot, double rotationAngle) {
    // Category 3 becomes index 2, the red bullet at 180; at() throws outside 1 to 3.
    const ShotVariety& variety = BULLETS.at(shot.speedCategory - EnemyBullet::SLOWEST_CATEGORY);
    ProjectileSpecification specification = variety.specify(shot, SoundEffect::enemyBullet);
    specification.rotationAngle = rotationAngle;
    return specification;
}

} // namespace

EnemyBullet::EnemyBullet(StageContext& context, const Shot& shot, double rotationAngle)
    : EnemyProjectile(context, specifyBullet(shot, rotationAngle), ExplosionKind::bulletExplosion) {}

} // namespace kelbrin::vorthane
