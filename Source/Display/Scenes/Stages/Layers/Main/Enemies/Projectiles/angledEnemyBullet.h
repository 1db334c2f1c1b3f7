// The angled shooter's bullet, which slants towards a gun up to three lanes aside: the lower it starts, the nearer.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBullet.h"

namespace kelbrin::vorthane {

class AngledEnemyBullet : public EnemyBullet {
public:
    enum class Direction { Left = -1, Right = 1 };

    // The shot's `start` is the shooter's centre, above the guns' line; the bullet leaves from the muzzle on its side.
    AngledEnemyBullet(StageContext& context, const Shot& shot, Direction direction);

private:
    struct Aim {
        Shot fromMuzzle;
        Point toTarget;
    };

    static Aim aim(Shot shot, Direction direction);

    AngledEnemyBullet(StageContext& context, const Aim& aim);

    Point currentVelocity() const override;

    double slant_; // across for each unit down
};

} // namespace kelbrin::vorthane
