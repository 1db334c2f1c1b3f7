// How the spinner passes between phases: its arms are long in the even ones and short in the odd ones.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossBehaviour.h"

namespace kelbrin::vorthane {

class SpinnerBoss;

class SpinnerBossTransitions : public BossTransitions {
public:
    explicit SpinnerBossTransitions(SpinnerBoss& boss) : boss_(boss) {}

    Task enter(int phaseNumber, Owner& timers) override;
    Task leave(int phaseNumber, Owner& timers) override;

private:
    Timer slideArms(Owner& timers, double lengthPerTick);

    SpinnerBoss& boss_;
    bool armsRetracted_ = true;
};

} // namespace kelbrin::vorthane
