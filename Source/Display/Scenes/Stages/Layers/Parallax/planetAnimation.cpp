/*
 * Adds playback and drift to the base class's image: createImage() hands one sprite to the base
 * and keeps it in sprite_ as well. A drifting one also gets a kinematic body and joins the game
 * loop's set, while one that stands still gets neither.
 */
#include "Display/Scenes/Stages/Layers/Parallax/planetAnimation.h"

namespace kelbrin::vorthane {

PlanetAnimation::PlanetAnimation(const TiledLayer& layer, const ParallaxPlacement& placement, SpriteUtils& spriteUtils,
                                 AnimatedSpriteSpecification specification, const Drift& drift)
    : ParallaxObject(layer, placement), gameLoop_(layer.gameLoop), spriteUtils_(spriteUtils),
      specification_(std::move(specification)), drift_(drift) {}

void PlanetAnimation::activate() {
    // Has to come first: it calls createImage(), which sets sprite_.
    ParallaxObject::activate();
    // Activation comes round again after a loop, and the body test keeps a second body from being
    // added.
    if (drift_.horizontalSpeed != 0 && !sprite_->body()) {
        drift_.physics.addBody(sprite_, {.type = BodyType::Kinematic});
        gameLoop_.regularNonFrameEventListeners.add(*this);
    }
    resume();
}

void PlanetAnimation::deactivate(bool fromLoop) {
    ParallaxObject::deactivate(fromLoop);
    if (!fromLoop) {
        gameLoop_.regularNonFrameEventListeners.remove(*this);
    }
}

void PlanetAnimation::loop(double loopLength) {
    ParallaxObject::loop(loopLength);
    if (sprite_) {
        // The belt counts a looped object as inactive and passes it over in pause() and resume(),
        // so its animation is stopped here until activate() plays it again.
        sprite_->pause();
    }
}

void PlanetAnimation::pause() {
    if (sprite_) {
        sprite_->pause();
        sprite_->linearVelocity = {};
    }
}

void PlanetAnimation::resume() {
    if (sprite_) {
        sprite_->play();
        updateCurrentSpeed();
    }
}

void PlanetAnimation::updateCurrentSpeed() {
    // A change of speed during a pause is left for resume() to apply.
    if (sprite_ && !gameLoop_.isPaused()) {
        const double speedFactor = drift_.powerUpSystem.speedUpFactor() * GLOBAL_SPEED_ADJUSTMENT_FACTOR;
        sprite_->linearVelocity = {drift_.horizontalSpeed * speedFactor, 0};
    }
}

Handle<Image> PlanetAnimation::createImage(Group& displayLayer) {
    sprite_ = spriteUtils_.createAnimatedSpriteObject(displayLayer, specification_);
    return sprite_;
}

} // namespace kelbrin::vorthane
