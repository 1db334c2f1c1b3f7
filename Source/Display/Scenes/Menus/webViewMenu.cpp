/*
 * Frames a native web pop-up between the menu's title and the line of the back button, where
 * BROWSER stands too. The pop-up is opened while rendering and closed in clean.
 */
#include "Display/Scenes/Menus/webViewMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"

namespace kelbrin::vorthane {
namespace {

constexpr double PAGE_MARGIN_SHARE = 0.08;
constexpr double BROWSER_X = menuConstants::menuItemTitleX + 140;

} // namespace

void WebViewMenu::render() {
    drawMenu({.title = parameters_.title, .onBackButtonTouch = linkTo(menuPaths::ABOUT_MENU)},
             {.background = group_.addRectangle(layout_.actualScreen, BLACK)});

    const double titleToBack = layout_.backButtonTitleY - layout_.menuTitleY;
    // With 100 units from title to back button, the page starts 8 below the title and is 84 high,
    // which leaves 8 at the foot.
    const Rect page{layout_.actualScreen.left, layout_.menuTitleY + PAGE_MARGIN_SHARE * titleToBack,
                    layout_.actualScreen.width, (1 - 2 * PAGE_MARGIN_SHARE) * titleToBack};
    context_.engine.nativeUi.showWebPopup(group_.toContent().apply(page), parameters_.url);

    drawButton("BROWSER", {BROWSER_X, layout_.backButtonTitleY}, menuConstants::backButtonTitleTextSize,
               button([this] { context_.engine.services.system.openUrl(parameters_.url); }));
}

// The pop-up is not a child of the group, so it is closed by hand.
void WebViewMenu::clean() {
    context_.engine.nativeUi.closeWebPopup();
}

} // namespace kelbrin::vorthane
