// The base of every shot: a sensor that physics moves at a steady velocity until a collision rule ends it or it has
// fallen off the screen.
#pragma once

#include "Display/Scenes/Stages/Collisions/collisionBody.h"
#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

struct ProjectileSpecification {
    AnimatedSpriteSpecification spriteSpecification;
    // The sequence to play; the specification's first if left empty.
    std::string firstAnimationName;
    CollisionTag collisionTag = CollisionTag::enemyProjectile;
    // Where the sprite's centre starts.
    Point start;
    // What the sprite's x and y speak of from then on.
    ReferencePoint referencePoint = ReferencePoint::Center;
    double rotationAngle = 0;
    // Units a second, downwards. The power level scales the first, but not the second.
    double basicSpeed = 0;
    double xSpeed = 0;
    double damage = 0;
    std::optional<SoundEffect> fireSoundName;
    // Whatever fired the shot; it is drawn over it.
    Handle<DisplayObject> sourceSprite;
};

class Projectile : public GameObject {
public:
    Projectile(StageContext& context, ProjectileSpecification specification);

    void activate() override;
    void deactivate(bool fromLoop) override;
    void pause() override;
    void resume() override;
    // Gives the sprite `currentVelocity`, or none while the stage is paused.
    void updateCurrentSpeed() override;

    double damage() const { return specification_.damage; }
    // Tests true while the shot is in flight.
    const Handle<Sprite>& sprite() const { return sprite_; }

protected:
    // Override it for another speed rule, and call `updateCurrentSpeed` when its answer changes.
    virtual Point currentVelocity() const;
    // In place of the speed rule until the next `updateCurrentSpeed`. A pause does not end it.
    void overrideVelocity(Point velocity);
    // The power level's factor times the global one.
    double speedFactor() const;

    StageContext& context() const { return context_; }
    const ProjectileSpecification& specification() const { return specification_; }
    // Pauses with the stage and ends with the shot.
    Owner& timers() { return timers_; }

private:
    void applyVelocity();
    void retireIfGone();

    StageContext& context_;
    ProjectileSpecification specification_;
    Owner timers_;
    Handle<Sprite> sprite_;
    std::optional<Point> overridingVelocity_;
};

} // namespace kelbrin::vorthane
