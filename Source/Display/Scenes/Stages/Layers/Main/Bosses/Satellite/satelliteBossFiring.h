// What the satellite ship fires at each stop: fans from its satellites or bullets from its own turrets, and from the
// second phase on a missile that splits.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossBehaviour.h"

namespace kelbrin::vorthane {

class EnemyMissile;
class SatelliteBoss;
struct SatellitePhase;

class SatelliteBossFiring : public BossFiring {
public:
    explicit SatelliteBossFiring(SatelliteBoss& boss);

    void fire(const Arrival& arrival) override;
    // Drops the bullets that have not left yet.
    void killFireTimers() { timers_.cancelTimers(); }

private:
    void fireFans(const SatellitePhase& phase, double spread);
    void fireFan(const DisplayObject& satellite, const SatellitePhase& phase, double spread);
    void fireTurrets(const SatellitePhase& phase);
    void lobMissile(const SatellitePhase& phase, int point);
    std::shared_ptr<EnemyMissile> launchMissile(const SatellitePhase& phase);
    Point missileStart(const SatellitePhase& phase) const;

    SatelliteBoss& boss_;
    Owner timers_;
};

} // namespace kelbrin::vorthane
