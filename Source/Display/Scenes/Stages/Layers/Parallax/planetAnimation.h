// A sparkle on a planet's surface, or a cloud that may drift across it.
#pragma once

#include "Display/Scenes/Stages/Layers/Parallax/parallaxObject.h"
#include "Systems/powerUpSystem.h"

namespace kelbrin::vorthane {

class PlanetAnimation : public ParallaxObject {
public:
    struct Drift {
        // Units a second at speed factor 1.
        double horizontalSpeed;
        Physics& physics;
        const PowerUpSystem& powerUpSystem;
    };

    PlanetAnimation(const TiledLayer& layer, const ParallaxPlacement& placement, SpriteUtils& spriteUtils,
                    AnimatedSpriteSpecification specification, const Drift& drift);

    void activate() override;
    void deactivate(bool fromLoop) override;
    void loop(double loopLength) override;
    void pause() override;
    void resume() override;
    void updateCurrentSpeed() override;

private:
    Handle<Image> createImage(Group& displayLayer) override;

    GameLoop& gameLoop_;
    SpriteUtils& spriteUtils_;
    AnimatedSpriteSpecification specification_;
    Drift drift_;
    Handle<Sprite> sprite_;
};

} // namespace kelbrin::vorthane
