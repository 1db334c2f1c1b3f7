// The missile of the spinner and the satellite ship. Shot down, it scores, and drops a pod or splits in three.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/destructibleShot.h"

namespace kelbrin::vorthane {

// A leap up and back to the same height, during which a missile slides sideways and turns.
struct Hop {
    double fromRotation = 0;
    double toRotation = 0;
    double toX = 0;
    // Units a second. It sets the pace of the hop, and of the fall that follows until the power level changes.
    double speed = 0;
};

class EnemyMissile : public DestructibleShot {
public:
    // With a `fragment` it splits into those instead of dropping a pod.
    EnemyMissile(StageContext& context, Sheet sheet, Point start, const MissileProperties& properties,
                 int speedCategory, std::optional<MissileProperties> fragment = {});

    // For a missile in flight. The hop is the missile's own, so it lands whatever becomes of the boss.
    void hop(const Hop& hop, double groundY);

private:
    Point currentVelocity() const override;
    void onShotDown() override;
    void dropPods();
    void fracture();

    MissileProperties properties_;
    int speedCategory_;
    std::optional<MissileProperties> fragment_;
    // Only during a hop.
    std::optional<double> speedAfterHop_;
};

} // namespace kelbrin::vorthane
