// A one-shot effect in the main layer. It removes itself one frame's time after its sequence has ended.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"
#include "Specifications/explosionKind.h"

namespace kelbrin::vorthane {

class Explosion : public GameObject {
public:
    Explosion(StageContext& context, ExplosionKind kind, Point position, std::optional<SoundEffect> sound = {});

    void activate() override;
    void deactivate(bool fromLoop) override;
    void pause() override;
    void resume() override;

    // Tests true from activation to deactivation.
    const Handle<Sprite>& sprite() const { return sprite_; }
    // Called when the sequence has ended, while its last frame still shows.
    void onSequenceEnded(Callback callback) { onSequenceEnded_ = std::move(callback); }

private:
    void followPowerLevel(int powerLevel);
    void lingerOnLastFrame();

    StageContext& context_;
    const AnimatedSpriteSpecification& specification_;
    Point position_;
    std::optional<SoundEffect> sound_;
    Owner owner_;
    Handle<Sprite> sprite_;
    Callback onSequenceEnded_;
};

// Makes an explosion and activates it. The game loop keeps it, so the result may be dropped.
std::shared_ptr<Explosion> showExplosion(StageContext& context, ExplosionKind kind, Point position,
                                         std::optional<SoundEffect> sound = {});

} // namespace kelbrin::vorthane
