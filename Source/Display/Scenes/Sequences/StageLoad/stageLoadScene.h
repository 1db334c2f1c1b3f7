// Clears away every other scene, a held stage included, and starts the stage-load sequence.
#pragma once

#include "Display/Scenes/Sequences/StageLoad/stageLoadWorker.h"
#include "Display/Scenes/Sequences/sequenceScene.h"

namespace kelbrin::vorthane {

class StageLoadScene : public Scene {
public:
    static constexpr char NAME[] = "Source.Display.Scenes.Sequences.StageLoad.stageLoadScene";

    StageLoadScene(Engine& engine, StageLoadWorker& worker)
        : Scene(engine.owner), scenes_(engine.scenes), worker_(worker) {}

private:
    void enter() override {
        scenes_.removeOthers();
        worker_.activate();
    }
    void exit() override { worker_.deactivate(); }

    SceneManager& scenes_;
    StageLoadWorker& worker_;
};

} // namespace kelbrin::vorthane
