/*
 * Draws the stage's title and stars, a large START button and the lines for scores below it. The
 * online lines appear only once the player has authenticated, and the leaderboard also needs to
 * exist for this stage.
 */
#include "Display/Scenes/Menus/stageStartMenu.h"

#include "Display/Scenes/Menus/stageMenus.h"

namespace kelbrin::vorthane {
namespace {

// Keeps the lines clear of the START button, which is drawn separately after the menu.
constexpr std::size_t BLANK_LINES_UNDER_START = 6;

} // namespace

void StageStartMenu::render() {
    const StageKey stage = stageMenus::stageNamedBy(parameters_);
    TextMenuData menu = stageMenus::menuAbout(stage, context_.generalDataStore);
    menu.onBackButtonTouch = buttonSending(stageMenus::stageListOf(stage.modeName, stage.levelName));
    menu.addBlankLines(BLANK_LINES_UNDER_START);
    menu.addTextMenuItem(TextMenuItem::action("LOCAL HIGH SCORES", buttonSending(stageMenus::detailsScreenOf(stage))));

    // The buttons refer to the service itself but copy the stage, since that local is gone by the
    // time of a tap.
    OnlineGamingService& service = context_.onlineGamingService;
    if (service.hasAuthenticated()) {
        if (service.hasOnlineLeaderboard(stage)) {
            menu.addTextMenuItem(TextMenuItem::action(
                "ONLINE HIGH SCORES", button([&service, stage] { service.displayLeaderboard(stage); })));
        }
        menu.addTextMenuItem(
            TextMenuItem::action("ONLINE ACHIEVEMENTS", button([&service] { service.displayAchievements(); })));
    }
    drawMenu(menu);
    drawLargeButton("START", buttonSending(StageStart{stage}));
}

} // namespace kelbrin::vorthane
