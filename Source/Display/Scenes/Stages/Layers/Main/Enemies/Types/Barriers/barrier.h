// Barriers move in, hold one, two or three lanes for a while and leave. They soak up the fleet's fire at every power
// level, and show on a bar how much more they can take.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/enemy.h"

namespace kelbrin::vorthane {

struct BarrierKind : EnemyKind {
    // It bursts in one explosion, and drops one pod, for each.
    int lanesWide;
    std::string_view body;
    // Whole, down to two thirds, down to one third.
    std::array<std::string_view, 3> bars;
};

class Barrier : public Enemy {
public:
    Barrier(StageContext& context, const BarrierKind& kind, const EnemyParameters& parameters,
            std::optional<int> slowestShot = std::nullopt);

    void activate() override;
    void deactivate(bool fromLoop) override;
    void onGameLoopEnterFrame() override;

    bool stopsBulletsInUltraMode() const override { return true; }
    void hit(double damage) override;

protected:
    // How many lanes the middle of its `segment`-th lane, from 0, lies to the right of its centre.
    double offsetOfSegment(int segment) const { return segment - (kind_.lanesWide - 1) / 2.0; }

private:
    void dropPods() override;
    void destroyAndDeactivate() override;

    const BarrierKind& kind_;
    Handle<Sprite> bar_;
};

} // namespace kelbrin::vorthane
