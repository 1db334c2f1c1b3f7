// How a twin enters its phases. It comes in upside down, and rights itself when it has lost its thorax.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossTransitions.h"

namespace kelbrin::vorthane {

class TwinBossTransitions : public BossTransitions {
public:
    explicit TwinBossTransitions(Boss& twin) : BossTransitions(twin), twin_(twin) {}

private:
    Task entryOf(int phaseNumber) override;

    Task transition2();

    const Boss& twin_;
};

} // namespace kelbrin::vorthane
