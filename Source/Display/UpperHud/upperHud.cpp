/*
 * Ties the menu button, power bar and score to the events of the stage. The constructor makes the
 * button, which starts hidden, and an empty group for the gauges; activateIfNecessary fills that
 * group and starts listening. The button pauses nothing itself: it sends InGameMenuShow, and the
 * HUD pauses when StagePause is heard.
 */
#include "Display/UpperHud/upperHud.h"

#include "Display/UpperHud/frameRateMeter.h"

namespace kelbrin::vorthane {
namespace {

// By power level.
const AnimatedSpriteSpecification MENU_BUTTON{Sheet::TheFleet, {"menuDead", "menuTurbo", "menuHyper", "menuUltra"}};
// From the top left corner of the visible screen.
constexpr Point MENU_BUTTON_INSET{40, 42};
constexpr double FRAME_RATE_METER_TOP = 20;

} // namespace

UpperHud::UpperHud(Engine& engine, const Globals& globals, SpriteUtils& spriteUtils, Sounds& sounds,
                   const PowerUpSystem& powerUpSystem, const ScoringSystem& scoringSystem, Group& layer)
    : owner_(engine.owner), visibleArea_(engine.display.visibleAreaInRoot()),
      menuButton_(owner_.own(spriteUtils.createAnimatedSpriteObject(layer, MENU_BUTTON))),
      gauges_(owner_.own(layer.addGroup())), powerBar_(owner_, spriteUtils, sounds, powerUpSystem),
      score_(owner_, scoringSystem, powerUpSystem) {
    menuButton_->name = "menuButton";
    menuButton_->moveTo(Point{visibleArea_.left, visibleArea_.top} + MENU_BUTTON_INSET);
    showLevelOnMenuButton(powerUpSystem.powerLevel());
    hideMenuButton();
    menuButton_->onTouch(owner_, [this, &sounds](const TouchEvent& touch) {
        // Acts when the touch ends, so that one touch asks for the menu once; true is returned for
        // every phase.
        if (touch.phase == TouchPhase::Ended) {
            sounds.playMenuBeep();
            owner_.send(InGameMenuShow{});
        }
        return true;
    });

    if (globals.SHOW_PERFORMANCE_INFO) {
        layer.add<FrameRateMeter>(owner_)->place(ReferencePoint::TopCenter,
                                                 {0, FRAME_RATE_METER_TOP - globals.Y_ORIGIN});
    }
}

void UpperHud::activateIfNecessary() {
    // Without this test a second call would build the gauges again in the same group.
    if (std::exchange(isActive_, true)) {
        return;
    }
    powerBar_.activate(*gauges_, visibleArea_);
    score_.activate(*gauges_, visibleArea_);
    owner_.listen<StagePause>([this] { pause(); });
    owner_.listen<StageResume>([this] { resume(); });
    // A stage that is restarted or left from the pause menu is never resumed.
    owner_.listen<StageDidStart>([this] { resume(); });
    owner_.listen<PowerLevelChange>(
        [this](const PowerLevelChange& change) { showLevelOnMenuButton(change.powerLevel); });
}

void UpperHud::deactivate() {
    if (!std::exchange(isActive_, false)) {
        return;
    }
    powerBar_.deactivate();
    score_.deactivate();
    menuButton_.remove();
    owner_.stopListeningToAll();
}

// The names are indexed by the level itself, so it must lie between 0 and 3; level 2 gives
// menuHyper. The lower HUD's marker differs in having no look of its own for level 0.
void UpperHud::showLevelOnMenuButton(int powerLevel) {
    menuButton_->setSequence(MENU_BUTTON.animationNames[powerLevel]);
}

} // namespace kelbrin::vorthane
