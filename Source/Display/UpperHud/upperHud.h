// The head-up display above every scene: the energy strip, the score and the button that opens the pause menu.
#pragma once

#include "Display/UpperHud/powerBar.h"
#include "Display/UpperHud/score.h"
#include "Platform/engine.h"

namespace kelbrin::vorthane {

class UpperHud {
public:
    // Shows nothing yet. `layer` stands at the root group's origin.
    UpperHud(Engine& engine, const Globals& globals, SpriteUtils& spriteUtils, Sounds& sounds,
             const PowerUpSystem& powerUpSystem, const ScoringSystem& scoringSystem, Group& layer);

    // The first call makes the strip and the score, which follow their events from then on.
    void activateIfNecessary();
    // Takes the strip, the score and the button away, if it is active.
    void deactivate();

    void pause() { powerBar_.pause(); }
    void resume() { powerBar_.resume(); }

    // The strip and the score, but not the button.
    void show() { gauges_->alpha = 1; }
    void hide() { gauges_->alpha = 0; }
    void showMenuButton() { menuButton_->alpha = 1; }
    void hideMenuButton() { menuButton_->alpha = 0; }

    PowerBar& powerBar() { return powerBar_; }

private:
    void showLevelOnMenuButton(int powerLevel);

    Owner owner_;
    Rect visibleArea_;
    Handle<Sprite> menuButton_;
    Handle<Group> gauges_;
    PowerBar powerBar_;
    Score score_;
    bool isActive_ = false;
};

} // namespace kelbrin::vorthane
