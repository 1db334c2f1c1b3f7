// The stage score at the top right, in the colour of the power level.
#pragma once

#include "Platform/Display/group.h"
#include "Systems/powerUpSystem.h"
#include "Systems/scoringSystem.h"

namespace kelbrin::vorthane {

class Score {
public:
    Score(Owner& parent, const ScoringSystem& scoringSystem, const PowerUpSystem& powerUpSystem);

    void activate(Group& layer, const Rect& visibleArea);
    void deactivate();

private:
    Owner owner_;
    const ScoringSystem& scoringSystem_;
    const PowerUpSystem& powerUpSystem_;
    Handle<Text> text_;
};

} // namespace kelbrin::vorthane
