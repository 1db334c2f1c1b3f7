/*
 * Lists a button for each level of the mode named in the parameters, leading to that level's
 * stages. A mode that the game structure does not have gives a title and a back button without
 * lines.
 */
#include "Display/Scenes/Menus/levelListMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"
#include "Display/Scenes/Menus/stageMenus.h"

namespace kelbrin::vorthane {

void LevelListMenu::render() {
    const std::string& modeName = parameters_.modeName;
    TextMenuData menu{.title = modeName, .onBackButtonTouch = linkTo(menuPaths::MAIN_MENU)};
    if (const Found<ModeRecord> mode = context_.gameStructure.getMode(modeName)) {
        for (const LevelRecord& level : mode->levels) {
            menu.addTextMenuItem(
                TextMenuItem::action(level.name, buttonSending(stageMenus::stageListOf(modeName, level.name))));
        }
    }
    drawMenu(menu);
}

} // namespace kelbrin::vorthane
