// What the collision rules expect of the game objects behind each collision class. Their work runs a moment after the
// contact, so every operation here may reach an object that is already gone, and must then do nothing.
#pragma once

#include "Platform/Display/displayObject.h"
#include "Platform/Time/clock.h"

namespace kelbrin::vorthane {

// Whatever a fleet bullet can damage.
class Target {
public:
    virtual ~Target() = default;

    virtual bool stopsBulletsInUltraMode() const { return false; }
};

// Behind the classes Enemy and EnemyMissile.
class DestructibleTarget : public Target {
public:
    virtual double hitPoints() const = 0;
    virtual void hit(double damage) = 0;
};

// Behind the class Boss.
class BossTarget : public Target {
public:
    bool stopsBulletsInUltraMode() const override { return true; }

    // `part` is the display object that the bullet met.
    virtual void hit(double damage, const Handle<DisplayObject>& part) = 0;
};

// Behind the classes EnemyProjectile and EnemyMissile. It is a Projectile as well, which has its `damage`.
class HostileShot {
public:
    virtual ~HostileShot() = default;

    virtual void hitGunAndDeactivate() = 0;
    virtual void hitShieldAndDeactivate() = 0;
};

// Behind the class Pod.
class Collectable {
public:
    virtual ~Collectable() = default;

    virtual Millis launchTime() const = 0;
    virtual void claim() = 0;
    virtual void forfeit() = 0;
};

} // namespace kelbrin::vorthane
