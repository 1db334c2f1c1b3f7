// Times the enemy formation: a cursor runs up through its rows, activating what it passes and feeding the progress bar,
// and asks for the win at the top.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class ConveyerBelt : public GameObject {
public:
    ConveyerBelt(StageContext& context, const TiledFormationDetails& details, TiledFormation formation);

    void activate() override;
    // The objects already in play are the game loop's to deactivate.
    void deactivate(bool fromLoop) override;
    void onGameLoopEnterFrame() override;

private:
    StageContext& context_;
    TiledFormation formation_;
    // Units a millisecond at speed factor 1.
    double rowSpeed_;
    double endPosition_;
    double cursor_;
    std::size_t nextIndex_ = 0;
};

} // namespace kelbrin::vorthane
