// One of the fleet's five guns: what a finger touches, what shots and pods run into, and what blows up in the end.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Fleet/gunGestures.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"

namespace kelbrin::vorthane {

class Gun : public GameObject {
public:
    // `index` is 1 for the leftmost gun.
    Gun(StageContext& context, Handle<Group> group, int index);

    void activate() override;
    // A paused gun takes no touches, and a finger that stays down has to touch it anew.
    void pause() override;
    void resume() override;
    void show() override;
    void hide() override;

    bool isHeld() const { return gestures_.isHeld(); }

    void hitByEnemy(double damage);
    // Silent: the shot makes its own noise.
    void hitByEnemyProjectile(double damage);

    void explode1();
    // Reports to the fleet when it has played.
    void explode2();
    void clearExplosions();

private:
    void handleTouch(const TouchEvent& touch);
    Point explosionPosition() const;

    StageContext& context_;
    Handle<Group> group_;
    int index_;
    double x_;
    Owner owner_;
    GunGestures gestures_;
    Handle<Sprite> button_;
    Handle<Image> sprite_;
    std::shared_ptr<Explosion> firstExplosion_;
    std::shared_ptr<Explosion> secondExplosion_;
    bool isPaused_ = false;
};

} // namespace kelbrin::vorthane
