// The barrier over one gun. It is in none of the game loop's sets: its gun pauses it and ends it.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class Shield : public GameObject {
public:
    Shield(StageContext& context, Point position);

    void activate() override;
    void deactivate(bool fromLoop) override;
    void pause() override { sprite_->pause(); }
    void resume() override { sprite_->play(); }

    void playSoundEffect();
    // How long a shield lasts at the present power level.
    Millis ttl() const;

private:
    StageContext& context_;
    Point position_;
    Owner owner_;
    Handle<Sprite> sprite_;
};

} // namespace kelbrin::vorthane
