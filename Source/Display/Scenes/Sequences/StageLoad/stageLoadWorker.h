// The way into a stage: a flash, the fleet's climb through the warp while the stage is built behind it, and its
// descent.
#pragma once

#include "Display/Scenes/Sequences/sequenceContext.h"
#include "Specifications/stageKey.h"

namespace kelbrin::vorthane {

class WarpFlight;

class StageLoadWorker {
public:
    explicit StageLoadWorker(const SequenceContext& context);
    ~StageLoadWorker();

    // Covers the screen in white.
    void prepare(const StageKey& stage);
    // The load scene has been entered.
    void activate();
    // The load scene has been left for the stage's, usually from inside `activate`. The sequence goes on above it.
    void deactivate();

private:
    Task flashAndFlyUp();
    Task descendWhenReady();

    SequenceContext context_;
    StageKey stage_;
    std::unique_ptr<WarpFlight> flight_;
    Handle<Rectangle> flash_;
    Owner owner_;
};

} // namespace kelbrin::vorthane
