/*
 * Draws the line that starts or continues play, a line for each mode, and the links to the options
 * and about screens. playLine() prefers an exited stage that can be continued, then the stage that
 * the data store names, then the first stage of the game.
 */
#include "Display/Scenes/Menus/mainMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"
#include "Display/Scenes/Menus/stageMenus.h"

namespace kelbrin::vorthane {
namespace {

// Both the text of a line and the mode name that the level list looks up, so it has to match the
// game structure.
constexpr const char* MODES[] = {"EASY", "NORMAL", "EXTREME"};

bool isTheBeginning(const StageKey& stage) {
    return stage.modeName == "EASY" && stage.levelName == "LEVEL 01" &&
           (stage.stageName == "TRAINING" || stage.stageName == "STAGE 01");
}

} // namespace

void MainMenu::render() {
    TextMenuData menu;
    menu.addTextMenuItem(playLine());
    for (const char* mode : MODES) {
        menu.addTextMenuItem(TextMenuItem::action(mode, buttonSending(stageMenus::levelListOf(mode))));
    }
    menu.addBlankLines(1);
    menu.addTextMenuItem(TextMenuItem::action("OPTIONS", linkTo(menuPaths::OPTIONS_MENU)));
    menu.addTextMenuItem(TextMenuItem::action("ABOUT", linkTo(menuPaths::ABOUT_MENU)));
    drawMenu(menu);
}

TextMenuItem MainMenu::playLine() const {
    if (context_.displayDirector.isPossibleToContinueExitedStage()) {
        return TextMenuItem::action("CONTINUE", buttonSending(GameContinue{}));
    }
    const StageKey stage = context_.generalDataStore.getNamesOfComponentsOfStageToContinue().value_or(
        context_.gameStructure.getNamesOfComponentsOfFirstStage());
    // Only the word differs, as both send StageStart: STAGE 01 of EASY LEVEL 01 reads START, and
    // STAGE 02 reads CONTINUE.
    return TextMenuItem::action(isTheBeginning(stage) ? "START" : "CONTINUE", buttonSending(StageStart{stage}));
}

} // namespace kelbrin::vorthane
