/*
 * Builds a bomb from its speed category: 2 gives the medium look at speed 50, 3 the fast one at
 * 80, and at() throws otherwise.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBomb.h"

#include <array>

namespace kelbrin::vorthane {
namespace {

constexpr std::array<ShotVariety, 2> BOMBS{{{50, "eBombMedium"}, {80, "eBombFast"}}};

} // namespace

EnemyBomb::EnemyBomb(StageContext& context, const Shot& shot)
    : EnemyProjectile(context, BOMBS.at(shot.speedCategory - SLOWEST_CATEGORY).specify(shot, SoundEffect::enemyBomb),
                      ExplosionKind::bombExplosion) {}

} // namespace kelbrin::vorthane
