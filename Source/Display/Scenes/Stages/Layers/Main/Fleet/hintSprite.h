// The animated finger that shows a learner where to tap or swipe.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class HintSprite : public GameObject {
public:
    // Does nothing for a hint that asks for no sprite.
    static void showFor(StageContext& context, const TrainingHint& hint);

    HintSprite(StageContext& context, const std::string& animationName, int lane);

    void deactivate(bool fromLoop) override;
    void pause() override { sprite_->pause(); }
    void resume() override { sprite_->play(); }

private:
    Task fadeOutAfter(Millis duration);

    GameLoop& gameLoop_;
    Owner timers_;
    Handle<Sprite> sprite_;
};

} // namespace kelbrin::vorthane
