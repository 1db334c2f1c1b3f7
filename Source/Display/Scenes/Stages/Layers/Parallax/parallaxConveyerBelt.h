// Scrolls one background layer: moves its whole group, activates its objects as they near the screen and sends them
// back to the top once they have left it. Its speed can be eased to and from warp.
#pragma once

#include "Display/Scenes/Stages/Formations/formationObject.h"
#include "Display/Scenes/Stages/Formations/tiledLayer.h"
#include "Systems/powerUpSystem.h"

namespace kelbrin::vorthane {

// Make it with std::make_shared. It starts hidden.
class ParallaxConveyerBelt : public GameObject {
public:
    ParallaxConveyerBelt(Owner& parent, const PowerUpSystem& powerUpSystem, TiledLayer layer, TiledFormation formation);

    void activate() override;
    void deactivate(bool fromLoop) override;
    void onGameLoopEnterFrame() override;
    // These two reach the objects' animations. The belt itself stands still with its game loop.
    void pause() override;
    void resume() override;

    void show() override;
    void hide() override;
    void fadeIn(Millis duration);
    void fadeOut(Millis duration);

    // A speed factor that is left out is the power level's.
    void turnWarpOnInDuration(Millis duration, std::optional<double> startingFactor = {},
                              double finalFactor = SPEED_UP_FACTOR_WARP, std::optional<Millis> fadeOutDuration = {});
    void turnWarpOffInDuration(Millis duration, double startingFactor = SPEED_UP_FACTOR_WARP,
                               std::optional<double> finalFactor = {});

private:
    struct Warp {
        Millis duration;
        double startingFactor;
        double finalFactor;
        Easing easing;
        std::optional<Millis> fadeOutDuration;
    };

    void startWarp(const Warp& warp);
    void stepWarp(Warp warp, Millis elapsed);
    void activateObjectsInRange();
    void loopObjectsPassed();
    void onEveryActiveObject(void (GameObject::*operation)());

    Owner owner_;
    Timer warpStep_;
    const PowerUpSystem& powerUpSystem_;
    TiledLayer layer_;
    std::vector<std::shared_ptr<FormationObject>> objects_;
    std::vector<bool> isActive_;
    std::size_t nextToActivate_ = 0;
    std::size_t nextToLoop_ = 0;
    double mapHeight_;
    double rowSpeed_;
    double speedFactor_;
};

} // namespace kelbrin::vorthane
