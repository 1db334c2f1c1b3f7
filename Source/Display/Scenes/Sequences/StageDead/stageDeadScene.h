// Starts the stage-dead sequence. It removes no scene: a credit may yet take the player back to the stage that was
// lost.
#pragma once

#include "Display/Scenes/Sequences/StageDead/stageDeadWorker.h"
#include "Display/Scenes/Sequences/sequenceScene.h"

namespace kelbrin::vorthane {

class StageDeadScene : public Scene {
public:
    static constexpr char NAME[] = "Source.Display.Scenes.Sequences.StageDead.stageDeadScene";

    StageDeadScene(Engine& engine, StageDeadWorker& worker) : Scene(engine.owner), worker_(worker) {}

private:
    void enter() override { worker_.activate(); }
    void exit() override { worker_.deactivate(); }

    StageDeadWorker& worker_;
};

} // namespace kelbrin::vorthane
