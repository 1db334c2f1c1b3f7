// The base of every enemy: it waits for its row, flies its path, and when shot down scores, drops a pod and explodes.
#pragma once

#include "Display/Scenes/Stages/Collisions/collidable.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyProjectile.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/enemyKind.h"
#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class Enemy : public FormationObject, public DestructibleTarget {
public:
    void activate() override;
    void deactivate(bool fromLoop) override;
    void onGameLoopEnterFrame() override;
    void pause() override;
    void resume() override;
    void updateCurrentSpeed() override;

    double hitPoints() const override { return hitPoints_; }
    void hit(double damage) override;

    // Tests true while the enemy is on stage.
    const Handle<Sprite>& sprite() const { return sprite_; }

protected:
    static constexpr double POD_VALUE = 1;

    // What a family adds to the row of its table.
    struct Traits {
        AnimatedSpriteSpecification spriteSpecification;
        SoundEffect hitSound = SoundEffect::enemyHit1;
        // Of the loop of its path.
        std::optional<int> repeats;
        // Only for those that fire: the slowest speed category that their shots come in.
        std::optional<int> slowestShot;
    };

    // Throws MapFault for parameters that the kind does not offer.
    Enemy(StageContext& context, const EnemyKind& kind, const EnemyParameters& parameters, Traits traits);

    // Called for each firing position passed whose toggle is on.
    virtual void fire(const Firing& /*firing*/) {}
    virtual void dropPods();
    virtual void destroyAndDeactivate();

    // A sprite at the start of the path, through which fleet bullets hit this enemy.
    Handle<Sprite> addHull(const AnimatedSpriteSpecification& specification);
    Shot shotFrom(Point start) const;

    StageContext& context() const { return context_; }
    const EnemyKind& kind() const { return kind_; }
    Path& path() { return path_; }

private:
    StageContext& context_;
    const EnemyKind& kind_;
    Traits traits_;
    Path path_;
    double basicSpeed_;
    double speed_ = 0;
    int projectileSpeedCategory_;
    double hitPoints_;
    Handle<Sprite> sprite_;
};

} // namespace kelbrin::vorthane
