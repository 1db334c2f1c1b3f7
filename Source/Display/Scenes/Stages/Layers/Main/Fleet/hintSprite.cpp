/*
 * Shows a tap or an arrow over the button of the hinted lane, then fades it out and removes it.
 * showFor() enters the new object in the game loop, and only then starts the task that ends with
 * deactivate().
 */
#include "Display/Scenes/Stages/Layers/Main/Fleet/hintSprite.h"

#include "Display/Scenes/Stages/Layers/Main/Fleet/fleet.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

constexpr int TAP_ANIMATION_ID = 1;
constexpr int ARROW_ANIMATION_ID = 2;
constexpr Millis FADE_TIME = 100ms;

} // namespace

void HintSprite::showFor(StageContext& context, const TrainingHint& hint) {
    if (hint.animationId != TAP_ANIMATION_ID && hint.animationId != ARROW_ANIMATION_ID) {
        return;
    }
    const char* const animationName = hint.animationId == TAP_ANIMATION_ID ? "hintTap" : "hintArrow";
    const auto sprite = std::make_shared<HintSprite>(context, animationName, hint.lane);
    context.gameLoop.regularNonFrameEventListeners.add(*sprite);
    sprite->timers_.run(sprite->fadeOutAfter(hint.duration));
}

HintSprite::HintSprite(StageContext& context, const std::string& animationName, int lane)
    : gameLoop_(context.gameLoop), timers_(gameLoop_.timerNonFrameEventListeners),
      sprite_(timers_.own(context.spriteUtils.createAnimatedSpriteObject(*context.mainLayer,
                                                                         {Sheet::SmallExplosions, {animationName}}))) {
    // Lane 0 is the column of the middle gun, and lanes to its left are negative.
    sprite_->moveTo({lanes::lane[lane].xCenter, Fleet::BUTTON_Y});
    sprite_->play();
}

void HintSprite::deactivate(bool fromLoop) {
    // Ends the sprite too, since the constructor gave it to this owner.
    timers_.end();
    if (!fromLoop) {
        gameLoop_.regularNonFrameEventListeners.remove(*this);
    }
}

Task HintSprite::fadeOutAfter(Millis duration) {
    co_await timers_.after(duration);
    // The fade comes on top of the hinted time: a hint of 2000 ms is gone after 2100 ms.
    co_await timers_.tween(sprite_, {.time = FADE_TIME, .alpha = 0});
    deactivate(false);
}

} // namespace kelbrin::vorthane
