// One of the three places for a star in the win summary: an outline until the star is earned.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/prop.h"

namespace kelbrin::vorthane {

class SummaryStar : public Prop {
public:
    SummaryStar(Engine& engine, SpriteUtils& spriteUtils)
        : Prop(engine), sprite_(spriteUtils.createAnimatedSpriteObject(
                            *group(), {Sheet::SmallExplosions, {OUTLINE, SOLID, FLOURISH}})) {}

    void fill() { sprite_->play(SOLID); }
    void flourish() { sprite_->play(FLOURISH); }
    void restore() { sprite_->play(OUTLINE); }

    void pause() { sprite_->pause(); }
    void resume() { sprite_->play(); }

private:
    static constexpr char OUTLINE[] = "vStarline";
    static constexpr char SOLID[] = "vStarSolid";
    static constexpr char FLOURISH[] = "vStarAnimation";

    Handle<Sprite> sprite_;
};

} // namespace kelbrin::vorthane
