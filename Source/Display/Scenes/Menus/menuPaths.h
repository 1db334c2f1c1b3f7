// The module paths by which the menu screens are asked for.
#pragma once

namespace kelbrin::vorthane::menuPaths {

// MenuSceneComposer compares these strings exactly to find the screen, so a new path also needs a
// row in its table. linkTo() uses the path as the scene's name as well.
inline constexpr char TITLE_PAGE[] = "Source.Display.Scenes.Menus.titlePage";
inline constexpr char MAIN_MENU[] = "Source.Display.Scenes.Menus.mainMenu";
// This path and the next three can each serve many scenes: stageMenus adds the names of mode,
// level and stage to the scene's name, as in a path followed by "-EASY".
inline constexpr char LEVEL_LIST_MENU[] = "Source.Display.Scenes.Menus.levelListMenu";
inline constexpr char STAGE_LIST_MENU[] = "Source.Display.Scenes.Menus.stageListMenu";
inline constexpr char STAGE_START_MENU[] = "Source.Display.Scenes.Menus.stageStartMenu";
inline constexpr char STAGE_DETAILS_MENU[] = "Source.Display.Scenes.Menus.stageDetailsMenu";
inline constexpr char OPTIONS_MENU[] = "Source.Display.Scenes.Menus.Options.optionsMenu";
inline constexpr char SOUND_MENU[] = "Source.Display.Scenes.Menus.Options.soundMenu";
inline constexpr char PERFORMANCE_MENU[] = "Source.Display.Scenes.Menus.Options.performanceMenu";
inline constexpr char ABOUT_MENU[] = "Source.Display.Scenes.Menus.About.aboutMenu";
inline constexpr char CREDITS_MENU[] = "Source.Display.Scenes.Menus.About.creditsMenu";
inline constexpr char WEB_VIEW_MENU[] = "Source.Display.Scenes.Menus.webViewMenu";
inline constexpr char IN_GAME_MENU[] = "Source.Display.Scenes.Menus.inGameMenu1";
inline constexpr char SHOP_MENU[] = "Source.Display.Scenes.Menus.Shop.shopMenu";
// Opened from the shop with the chosen product and the shop's own back action in the parameters.
inline constexpr char BUY_MENU[] = "Source.Display.Scenes.Menus.Shop.buyMenu";

} // namespace kelbrin::vorthane::menuPaths
