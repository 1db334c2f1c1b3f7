// How the satellite ship passes between phases: its satellites fly out and back, and at the last it turns over.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossBehaviour.h"

namespace kelbrin::vorthane {

class SatelliteBoss;

class SatelliteBossTransitions : public BossTransitions {
public:
    explicit SatelliteBossTransitions(SatelliteBoss& boss) : boss_(boss) {}

    Task enter(int phaseNumber, Owner& timers) override;
    Task leave(int phaseNumber, Owner& timers) override;
    int phaseAfter(int phaseNumber) const override;

private:
    Tween flySatellites(Owner& timers, const std::array<Point, 2>& destinations) const;

    SatelliteBoss& boss_;
};

} // namespace kelbrin::vorthane
