/*
 * Lists the stages of the level named in the parameters, with a way back to the mode's levels.
 * lineFor() makes each line, and only a playable stage gets a listener. An unknown level gives a
 * menu without lines.
 */
#include "Display/Scenes/Menus/stageListMenu.h"

#include "Display/Scenes/Menus/stageMenus.h"

namespace kelbrin::vorthane {

void StageListMenu::render() {
    const std::string& modeName = parameters_.modeName;
    const std::string& levelName = parameters_.levelName;
    TextMenuData menu{.title = modeName + ' ' + levelName,
                      .onBackButtonTouch = buttonSending(stageMenus::levelListOf(modeName))};
    if (const Found<LevelRecord> level = context_.gameStructure.getLevel(modeName, levelName)) {
        for (const StageRecord& stage : level->stages) {
            menu.addTextMenuItem(lineFor({modeName, levelName, stage.name}, stage.enabled));
        }
    }
    drawMenu(menu);
}

TextMenuItem StageListMenu::lineFor(const StageKey& stage, bool isEnabled) const {
    TextMenuItem line{.title = stage.stageName};
    // ALL_STAGES_UNLOCKED overrides both other conditions, so it opens even a stage that is not
    // enabled. A line that fails the test shows no stars.
    if (context_.globals.ALL_STAGES_UNLOCKED || (isEnabled && context_.generalDataStore.isStageUnlocked(stage))) {
        line.detail = stageMenus::starText(context_.generalDataStore, stage);
        line.onTitleTouch = buttonSending(stageMenus::startScreenOf(stage));
    }
    return line;
}

} // namespace kelbrin::vorthane
