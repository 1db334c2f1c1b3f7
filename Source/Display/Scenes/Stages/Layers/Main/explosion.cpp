/*
 * Runs an effect from its sprite's creation to its removal: activate() builds and starts the
 * sprite, the end of the sequence books a timer, and that timer calls deactivate(). The sprite,
 * the listener and the timer all hang on owner_, so ending it closes them together.
 */
#include "Display/Scenes/Stages/Layers/Main/explosion.h"

#include "Display/Scenes/Stages/powerLevelLooks.h"
#include "Specifications/Mappings/explosionSpriteSpecifications.h"

namespace kelbrin::vorthane {

Explosion::Explosion(StageContext& context, ExplosionKind kind, Point position, std::optional<SoundEffect> sound)
    : context_(context), specification_(explosionSpriteSpecifications::SPRITE_SPECIFICATION_MAPPING.at(kind)),
      position_(position), sound_(sound), owner_(context.gameLoop.timerNonFrameEventListeners) {}

void Explosion::activate() {
    // A second call does nothing, and an explosion that has been deactivated cannot be started
    // again.
    if (!context_.mainLayer || sprite_ || owner_.hasEnded()) {
        return;
    }
    sprite_ = owner_.own(context_.spriteUtils.createAnimatedSpriteObject(*context_.mainLayer, specification_));
    sprite_->moveTo(position_);
    if (specification_.animationNames.size() > 1) {
        followPowerLevel(context_.powerUpSystem.powerLevel());
        owner_.listen<PowerLevelChange>([this](const auto& change) { followPowerLevel(change.powerLevel); });
    }
    sprite_->onEnded(owner_, [this] { lingerOnLastFrame(); });
    // One made during a pause stays still until resume() plays it.
    if (!context_.gameLoop.isPaused()) {
        sprite_->play();
    }
    if (sound_) {
        context_.sounds.play(*sound_);
    }
    context_.gameLoop.regularNonFrameEventListeners.add(*this);
}

void Explosion::deactivate(bool fromLoop) {
    owner_.end();
    if (!fromLoop && context_.mainLayer) {
        context_.gameLoop.regularNonFrameEventListeners.remove(*this);
    }
}

void Explosion::pause() {
    if (sprite_) {
        sprite_->pause();
    }
}

void Explosion::resume() {
    if (sprite_) {
        sprite_->play();
    }
}

void Explosion::followPowerLevel(int powerLevel) {
    // The frame is carried over the change of look, so a level gained at frame 5 goes on from
    // frame 5 of the new look.
    const int frame = sprite_->frame();
    showLookOfLevel(*sprite_, specification_, powerLevel);
    sprite_->setFrame(frame);
}

void Explosion::lingerOnLastFrame() {
    // Booked before the callback runs: a callback that deactivates the explosion would leave no
    // sprite to read the frame time from.
    owner_.after(sprite_->sequence().frameTime(), [this] { deactivate(false); });
    if (onSequenceEnded_) {
        onSequenceEnded_();
    }
}

std::shared_ptr<Explosion> showExplosion(StageContext& context, ExplosionKind kind, Point position,
                                         std::optional<SoundEffect> sound) {
    auto explosion = std::make_shared<Explosion>(context, kind, position, sound);
    explosion->activate();
    return explosion;
}

} // namespace kelbrin::vorthane
