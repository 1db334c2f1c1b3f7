/*
 * Sets up a mine as a destructible shot, with its speed looked up by category and its own sound
 * kept for when it is shot down.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossMine.h"

namespace kelbrin::vorthane {
namespace {

// Units a second, by speed category.
constexpr std::array<double, 2> MINE_SPEEDS = {20, 40};

} // namespace

// Category 1 moves at 20 and category 2 at 40; at() throws for any other.
EnemyMine::EnemyMine(StageContext& context, Sheet sheet, Point start, const MineProperties& properties)
    : DestructibleShot(context,
                       {.spriteSpecification = createAnimatedSpriteSpecification(sheet, {properties.name}),
                        .start = start,
                        .basicSpeed = MINE_SPEEDS.at(properties.speedCategory - 1),
                        .damage = properties.damage},
                       ExplosionKind::ramExplosion, properties.hitPoints, SoundEffect::enemyHit1),
      explosionSound_(properties.sound) {}

} // namespace kelbrin::vorthane
