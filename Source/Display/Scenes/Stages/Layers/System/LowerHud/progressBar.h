// The thin bar near the top edge that fills as the stage advances.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class ProgressBar {
public:
    ProgressBar(StageContext& context, Group& layer);

    void activate();
    void pause();
    void resume();
    void show() { group_->alpha = 1; }
    void hide() { group_->alpha = 0; }

private:
    void showProgress(double ratio);

    StageContext& context_;
    Handle<Group> group_;
    Owner owner_;
    Handle<Rectangle> fill_;
    Handle<Sprite> marker_;
};

} // namespace kelbrin::vorthane
