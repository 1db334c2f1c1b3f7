// A gun's shot. It keeps the look and damage of the power level at which it was fired; only its speed follows the
// level.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/projectile.h"
#include "Specifications/explosionKind.h"

namespace kelbrin::vorthane {

class FleetBullet : public Projectile {
public:
    FleetBullet(StageContext& context, Point start);

    // The spark of a hit; nothing once the bullet is gone.
    void showExplosion();

private:
    Point currentVelocity() const override;

    ExplosionKind spark_;
};

} // namespace kelbrin::vorthane
