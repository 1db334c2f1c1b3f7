// The player's side of a stage: five guns on one hull, with their destruction and revival.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class Gun;

class Fleet {
public:
    static constexpr int GUN_COUNT = 5;
    // Of the lit buttons on the guns.
    static constexpr double BUTTON_Y = 434;

    explicit Fleet(StageContext& context);

    void activate();
    void pause();
    void resume();
    void show();
    // The stage is won, and the guns are done with.
    void hide();

    // A rammer's crash. The index is the lane + 3; any but 1 to 5 hits nothing.
    void hitGunWithIndex(int gunIndex, double damage);

    // For the guns: only so many of them may be held at once.
    bool requestGunTouchPermission(const Gun& gun) const;
    void gunExplosionDone();

private:
    enum class Condition { Intact, Exploding, Destroyed };

    void addTopBoundary();
    void listenToHints();
    void onEveryGun(void (Gun::*operation)());
    void handleLoseBegan();
    Task explode();
    Task flashRed();
    Task blink(Millis duration);

    StageContext& context_;
    // The red flash and the blink run on through a pause; the explosions wait.
    Owner owner_;
    Owner timers_;
    Handle<Group> group_;
    Handle<Image> body_;
    // From left to right.
    std::vector<std::shared_ptr<Gun>> guns_;
    Condition condition_ = Condition::Intact;
    int explodedGuns_ = 0;
};

} // namespace kelbrin::vorthane
