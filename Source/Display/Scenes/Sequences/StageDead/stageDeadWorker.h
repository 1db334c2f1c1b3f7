// What follows a lost stage: the death screen, initials for a score that ranks, and the choice of how to go on. It ends
// by sending StageRevive, StageRestart or StageLose.
#pragma once

#include "Display/Scenes/Sequences/sequenceContext.h"
#include "Specifications/stageKey.h"

namespace kelbrin::vorthane {

class StageDeadWorker {
public:
    static constexpr char MUSIC[] = "Assets/Audio/Music/GameOver/gameOver.mp3";

    explicit StageDeadWorker(const SequenceContext& context);
    ~StageDeadWorker();

    // Notes the score and covers the screen in red.
    void prepare(const StageKey& stage);
    // The dead scene has been entered.
    void activate();
    // The dead scene has been left. Whatever is left of the sequence ends.
    void deactivate();

private:
    struct Run;

    Task play();
    Task showDeathScreen();
    Task enterHighScoreIfItRanks();

    SequenceContext context_;
    std::unique_ptr<Run> run_;
    Owner owner_;
};

} // namespace kelbrin::vorthane
