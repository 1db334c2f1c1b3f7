// What the satellite ship fires at each stop: fans from its satellites or bullets from its own turrets, and from the
// second phase on a missile that splits.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossBehaviour.h"
#include "Platform/Base/geometry.h"

namespace kelbrin::vorthane {

class EnemyMissile;
class SatelliteBoss;
struct SatellitePhase;

class SatelliteBossFiring : public BossFiring {
public:
    explicit SatelliteBossFiring(SatelliteBoss& boss);

    void fire(const Arrival& arrival) override;
    // Drops the bullets that have not left yet.
    void clearBulletTimer() { timers_.cancelTimers(); }

private:
    void firePhase1(const SatellitePhase& phase);
    void firePhase2(const SatellitePhase& phase, int pointIndex);
    void firePhase3(const SatellitePhase& phase);

    void fireFans(const SatellitePhase& phase, double spread);
    void fireFan(const DisplayObject& satellite, const SatellitePhase& phase, double spread);
    void fireTurrets(const SatellitePhase& phase);
    std::shared_ptr<EnemyMissile> launchMissile(const SatellitePhase& phase);
    Point missileStart(const SatellitePhase& phase) const;

    SatelliteBoss& boss_;
    Owner timers_;
};

} // namespace kelbrin::vorthane
