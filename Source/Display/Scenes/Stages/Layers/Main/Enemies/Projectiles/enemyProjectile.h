// A shot at the fleet: it hurts the gun that it reaches, and bursts on a shield.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/projectile.h"
#include "Specifications/explosionKind.h"

namespace kelbrin::vorthane {

class EnemyProjectile : public Projectile, public HostileShot {
public:
    // The sprite starts centred on the specification's `start`; from then on its x and y are those of its tip, the
    // middle of its bottom edge.
    EnemyProjectile(StageContext& context, ProjectileSpecification specification, ExplosionKind hitGunExplosion);

    void hitGunAndDeactivate() override;
    void hitShieldAndDeactivate() override;

private:
    ExplosionKind hitGunExplosion_;
};

// What an enemy or a boss decides about a bullet or a bomb.
struct Shot {
    Point start;
    double damage = 0;
    int speedCategory = 2;
    // Drawn over the shot. Bosses give none.
    Handle<DisplayObject> sourceSprite;
};

// A bullet or a bomb of one speed category. Its look tells the player how fast it is.
struct ShotVariety {
    double basicSpeed;
    std::string_view animationName;

    ProjectileSpecification specify(const Shot& shot, SoundEffect fireSound) const;
};

} // namespace kelbrin::vorthane
