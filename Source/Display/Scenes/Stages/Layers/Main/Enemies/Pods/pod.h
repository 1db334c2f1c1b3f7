// The power-up that falls from what the fleet has destroyed. A gun claims it; a shield or a bullet forfeits it.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/projectile.h"

namespace kelbrin::vorthane {

// It falls, pauses and leaves the screen just as a shot does.
class Pod : public Projectile, public Collectable {
public:
    // `value` is what it adds to the fleet's power, counted in ordinary pods.
    Pod(StageContext& context, Point dropPoint, double value);

    void activate() override;

    Millis launchTime() const override { return launchTime_; }
    void claim() override;
    void forfeit() override;

private:
    void chooseLook();

    double value_;
    Millis launchTime_{};
};

// Drops a pod down the lane nearest to a wreck, once its explosion has had a moment. The delay stands still in a pause,
// outlives the wreck and ends with the stage.
void dropPodFrom(StageContext& context, Point wreck, double value);

} // namespace kelbrin::vorthane
