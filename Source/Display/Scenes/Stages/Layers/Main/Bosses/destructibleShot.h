// A boss's shot that passes through shields, and has to be shot down instead.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyProjectile.h"

namespace kelbrin::vorthane {

class DestructibleShot : public EnemyProjectile, public DestructibleTarget {
public:
    double hitPoints() const final { return hitPoints_; }
    void hit(double damage) final;

protected:
    DestructibleShot(StageContext& context, ProjectileSpecification specification, ExplosionKind hitGunExplosion,
                     double hitPoints, std::optional<SoundEffect> hitSound);

    // Called while the sprite is still there.
    virtual void onShotDown() = 0;

private:
    Task blink();

    double hitPoints_;
    std::optional<SoundEffect> hitSound_;
};

} // namespace kelbrin::vorthane
