// The stage's own head-up display. It lies below the upper HUD, hence its name, and goes with the stage.
#pragma once

#include "Display/Scenes/Stages/Layers/System/LowerHud/messages.h"
#include "Display/Scenes/Stages/Layers/System/LowerHud/progressBar.h"

namespace kelbrin::vorthane {

class LowerHud {
public:
    LowerHud(StageContext& context, const Handle<Group>& layer)
        : messages_(context, layer), progressBar_(context, *layer) {}

    void activate() {
        messages_.activate();
        progressBar_.activate();
    }

    void pause() {
        messages_.pause();
        progressBar_.pause();
    }

    void resume() {
        messages_.resume();
        progressBar_.resume();
    }

private:
    Messages messages_;
    ProgressBar progressBar_;
};

} // namespace kelbrin::vorthane
