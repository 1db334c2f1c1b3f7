/*
 * Offers one button for each graphics profile and shows the current one below them. A touch goes
 * to choose(), which updates the globals, stores the setting, adjusts the background and redraws
 * the status line.
 */
#include "Display/Scenes/Menus/Options/performanceMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"

namespace kelbrin::vorthane {
namespace {

constexpr double STATUS_TOP = 230;
constexpr double NOTES_TOP = 265;

std::string nameOf(int profile) {
    switch (profile) {
    case PROFILE_LOW: return "LOW";
    case PROFILE_MEDIUM: return "MEDIUM";
    // Any value other than low or medium reads as "HIGH".
    default: return "HIGH";
    }
}

} // namespace

void PerformanceMenu::render() {
    TextMenuData menu{.title = "PERFORMANCE", .onBackButtonTouch = linkTo(menuPaths::OPTIONS_MENU)};
    for (const int profile : {PROFILE_LOW, PROFILE_MEDIUM, PROFILE_HIGH}) {
        menu.addTextMenuItem(TextMenuItem::action(nameOf(profile), button([this, profile] { choose(profile); })));
    }
    drawMenu(menu);
    drawStatus();
    drawNotes({"TAKES EFFECT UPON STARTING", "A NEW  STAGE."}, NOTES_TOP);
}

void PerformanceMenu::choose(int profile) {
    // The new profile has to be in place before the calls below, since resume() and show() do
    // nothing while the profile is low. A change between medium and high touches neither branch.
    const int previous = std::exchange(context_.globals.PROFILE_ID_LAYERS, profile);
    context_.generalDataStore.setGraphicsSetting(profile);

    Background& background = context_.background;
    if (previous == PROFILE_LOW && profile > PROFILE_LOW) {
        background.resume();
        background.show();
    } else if (previous > PROFILE_LOW && profile == PROFILE_LOW && !context_.globals.IS_SAMSUNG) {
        background.pause();
        background.hide();
    }
    drawStatus();
}

void PerformanceMenu::drawStatus() {
    // The old text goes first, or the new one would be drawn on top of it.
    status_.remove();
    status_ = drawNote("CURRENTLY SET TO " + nameOf(context_.globals.PROFILE_ID_LAYERS), STATUS_TOP,
                       menuConstants::infoColor);
}

} // namespace kelbrin::vorthane
