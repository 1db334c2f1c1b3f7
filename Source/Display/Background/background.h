// The stars and mist that drift behind the menus. On the lowest graphics profile they are never shown or moved.
#pragma once

#include "Display/Scenes/Stages/Formations/tiledTranslationUtils.h"
#include "Display/Scenes/Stages/Layers/Parallax/parallaxConveyerBelt.h"
#include "Specifications/globals.h"

#include <span>

namespace kelbrin::vorthane {

class Background {
public:
    Background(Engine& engine, const Globals& globals, const PowerUpSystem& powerUpSystem,
               TiledTranslationUtils& tiledTranslationUtils);

    static std::span<const TiledFormationDetails> formations();

    // Reads the four maps at once. Every other operation is harmless before it.
    void prepare(Group& parent);
    // Leaves it standing still and hidden.
    void activate();
    void deactivate();

    void pause();
    void resume();

    // While it is shown it pauses and resumes with the application.
    void show();
    void fadeIn();
    void hide();
    void fadeOut();

private:
    bool isWanted() const { return globals_.PROFILE_ID_LAYERS > PROFILE_LOW; }
    void onEveryBelt(void (GameObject::*operation)());
    void setAlpha(double alpha);

    const Globals& globals_;
    const PowerUpSystem& powerUpSystem_;
    TiledTranslationUtils& tiledTranslationUtils_;
    Owner owner_;
    Owner whileShown_{owner_};
    GameLoop gameLoop_;
    Handle<Group> group_;
    std::vector<std::shared_ptr<ParallaxConveyerBelt>> belts_;
    Tween fade_;
};

} // namespace kelbrin::vorthane
