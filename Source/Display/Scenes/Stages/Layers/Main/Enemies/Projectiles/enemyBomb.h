// The bombers' bomb: slower than any bullet.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyProjectile.h"

namespace kelbrin::vorthane {

class EnemyBomb : public EnemyProjectile {
public:
    static constexpr int SLOWEST_CATEGORY = 2;

    // Of speed category 2 or 3.
    EnemyBomb(StageContext& context, const Shot& shot);
};

} // namespace kelbrin::vorthane
