// From the moment a stage is won to the first moment of the next, or to the mode's end: the tallies over the stage that
// was won, then the summary while what follows is built behind it.
#pragma once

#include "Display/Scenes/Sequences/sequenceContext.h"
#include "Specifications/stageKey.h"

namespace kelbrin::vorthane {

class PowerBar;

class StageWinWorker {
public:
    static constexpr char MUSIC[] = "Assets/Audio/Music/TillTheDeath/tillTheDeath.mp3";

    StageWinWorker(const SequenceContext& context, PowerBar& powerBar);
    ~StageWinWorker();

    // Unlocks the next stage, fixes the score and puts the flying fleet where the stage's own stood.
    void prepare(const StageKey& stage, double playSeconds);
    // Ends by sending StageWinKillStage.
    void activate();
    // The win scene has been entered.
    void continueAfterKillingStage();
    // The win scene has been left for the next one. The sequence goes on above it.
    void deactivate();

private:
    struct Run;

    Task celebrate();
    Task summarise(int stars);
    Task takeLeave();
    Task flyOnWhenReady();
    Task ascend();

    SequenceContext context_;
    PowerBar& powerBar_;
    std::unique_ptr<Run> run_;
    Owner owner_;
};

} // namespace kelbrin::vorthane
