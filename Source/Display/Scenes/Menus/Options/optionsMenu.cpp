/*
 * Draws a menu with two entries, each linked to a screen of its own, and a back button that leads
 * to the main menu.
 */
#include "Display/Scenes/Menus/Options/optionsMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"

namespace kelbrin::vorthane {

void OptionsMenu::render() {
    TextMenuData menu{.title = "OPTIONS", .onBackButtonTouch = linkTo(menuPaths::MAIN_MENU)};
    menu.addTextMenuItem(TextMenuItem::action("SOUND", linkTo(menuPaths::SOUND_MENU)));
    menu.addTextMenuItem(TextMenuItem::action("PERFORMANCE", linkTo(menuPaths::PERFORMANCE_MENU)));
    drawMenu(menu);
}

} // namespace kelbrin::vorthane
