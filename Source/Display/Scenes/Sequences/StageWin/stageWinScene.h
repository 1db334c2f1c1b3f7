// Tears down the stage that was won, and starts the second half of the stage-win sequence.
#pragma once

#include "Display/Scenes/Sequences/StageWin/stageWinWorker.h"
#include "Display/Scenes/Sequences/sequenceScene.h"

namespace kelbrin::vorthane {

class StageWinScene : public Scene {
public:
    static constexpr char NAME[] = "Source.Display.Scenes.Sequences.StageWin.stageWinScene";

    StageWinScene(Engine& engine, StageWinWorker& worker)
        : Scene(engine.owner), scenes_(engine.scenes), worker_(worker) {}

private:
    void enter() override {
        scenes_.removeOthers();
        worker_.continueAfterKillingStage();
    }
    void exit() override { worker_.deactivate(); }

    SceneManager& scenes_;
    StageWinWorker& worker_;
};

} // namespace kelbrin::vorthane
