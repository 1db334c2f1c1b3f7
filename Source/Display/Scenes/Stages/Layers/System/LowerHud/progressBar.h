// The thin bar near the top edge that fills as the stage advances.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class ProgressBar {
public:
    ProgressBar(StageContext& context, Handle<Group> layer);

    void activate();
    void pause();
    void resume();

private:
    void showProgress(double ratio);

    StageContext& context_;
    Handle<Group> layer_;
    Owner owner_;
    Handle<Rectangle> fill_;
    Handle<Sprite> marker_;
};

} // namespace kelbrin::vorthane
