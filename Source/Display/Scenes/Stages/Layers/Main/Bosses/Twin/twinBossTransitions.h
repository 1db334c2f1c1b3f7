// How a twin enters its phases. It comes in upside down, and rights itself when it has lost its thorax.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossBehaviour.h"

namespace kelbrin::vorthane {

class TwinBossTransitions : public BossTransitions {
public:
    explicit TwinBossTransitions(const Boss& twin) : twin_(twin) {}

    Task enter(int phaseNumber, Owner& timers) override;

private:
    const Boss& twin_;
};

} // namespace kelbrin::vorthane
