// How the spinner passes between phases: its arms are long in the even ones and short in the odd ones.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossTransitions.h"

namespace kelbrin::vorthane {

class SpinnerBoss;

class SpinnerBossTransitions : public BossTransitions {
public:
    explicit SpinnerBossTransitions(SpinnerBoss& boss);

private:
    Task entryOf(int phaseNumber) override;
    Task exitOf(int phaseNumber) override;

    Task transition2();
    Task transition2a();
    Task transition4();
    Timer slideArms(double lengthPerTick);

    SpinnerBoss& boss_;
    bool armsRetracted_ = true;
};

} // namespace kelbrin::vorthane
