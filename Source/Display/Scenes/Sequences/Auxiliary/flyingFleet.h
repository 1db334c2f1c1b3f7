// A picture of the whole fleet, of which a stage shows only the top. It stands in for the real one between stages.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/prop.h"

namespace kelbrin::vorthane {

class PowerUpSystem;

class FlyingFleet : public Prop {
public:
    // With its group here it covers the stage's own fleet exactly.
    static constexpr double Y_IN_STAGE = 339;

    FlyingFleet(Engine& engine, SpriteUtils& spriteUtils, const PowerUpSystem& powerUpSystem);

    // From `start` to `stop` it takes on the colours of the power level.
    void start();
    void stop();
    void pause();
    void resume();

    void toggleBoosters(bool isFlared);
    void restore();

private:
    struct Light {
        Handle<Sprite> sprite;
        std::string look;
    };

    void addLight(SpriteUtils& spriteUtils, const std::string& look, Point position);
    void addBooster(SpriteUtils& spriteUtils, Point position);
    void followPowerLevel();
    void applyPowerLevel();
    void playOnBoosters(const std::string& look);
    void forEachSprite(const std::function<void(Sprite&)>& act);
    std::string atPowerLevel(const std::string& look) const;

    const PowerUpSystem& powerUpSystem_;
    // The buttons and the reactors.
    std::vector<Light> lights_;
    std::vector<Handle<Sprite>> boosters_;
    bool isFlared_ = false;
    Timer boosterTransition_;
};

} // namespace kelbrin::vorthane
