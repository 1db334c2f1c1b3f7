// The straight bullet of shooters, harriers and bosses.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyProjectile.h"

namespace kelbrin::vorthane {

class EnemyBullet : public EnemyProjectile {
public:
    static constexpr int SLOWEST_CATEGORY = 1;

    // Of speed category 1, 2 or 3.
    EnemyBullet(StageContext& context, const Shot& shot) : EnemyBullet(context, shot, 0) {}

protected:
    EnemyBullet(StageContext& context, const Shot& shot, double rotationAngle);
};

} // namespace kelbrin::vorthane
