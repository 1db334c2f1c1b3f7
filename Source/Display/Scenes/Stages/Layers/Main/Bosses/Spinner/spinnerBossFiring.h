// What the spinner fires at each stop: a bullet from every turret that points down and, in some phases, a missile.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossBehaviour.h"

namespace kelbrin::vorthane {

class SpinnerBoss;

class SpinnerBossFiring : public BossFiring {
public:
    explicit SpinnerBossFiring(SpinnerBoss& boss);

    void fire(const Arrival& arrival) override;
    // Drops the bullets that have not left yet.
    void clearBulletTimer() { timers_.cancelTimers(); }

private:
    Task fireVolley(Millis delay, Millis gap, BulletProperties bullet);

    SpinnerBoss& boss_;
    Owner timers_;
};

} // namespace kelbrin::vorthane
