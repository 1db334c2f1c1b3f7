// How the satellite ship passes between phases: its satellites fly out and back, and at the last it turns over.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossTransitions.h"
#include "Platform/Base/geometry.h"

#include <array>

namespace kelbrin::vorthane {

class SatelliteBoss;

class SatelliteBossTransitions : public BossTransitions {
public:
    explicit SatelliteBossTransitions(SatelliteBoss& boss);

private:
    Task entryOf(int phaseNumber) override;
    Task exitOf(int phaseNumber) override;

    Task transition2();
    Task transition2a();
    Task transition3();
    Tween flySatellites(const std::array<Point, 2>& destinations);

    SatelliteBoss& boss_;
};

} // namespace kelbrin::vorthane
