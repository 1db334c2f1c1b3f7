/*
 * Opens the about and credits screens and checks that a web page can be opened and left again and
 * that the credits scroll to their end.
 */
#include "Display/Menus/testMenus.h"

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;

TEST(AboutMenus, AWebPageCanBeHandedToTheBrowserAndGoesWithItsScreen) {
    TestMenus menus;
    const std::string& url = menus.core.deployment.makerUrl;
    menus.show(menuPaths::ABOUT_MENU);
    EXPECT_TRUE(menus.shows("VERSION 1.0.0"));

    menus.tap({80, 105});
    EXPECT_EQ(menus.sceneName(), "Source.Display.Scenes.Menus.webViewMenu.Kelbrin");
    menus.choose({"BROWSER"});
    EXPECT_THAT(menus.system.requests, ElementsAre("open " + url));
    EXPECT_TRUE(menus.shows(url));

    menus.choose({"BACK"});
    EXPECT_FALSE(menus.shows(url));
}

TEST(AboutMenus, TheCreditsScrollAsFarAsTheLastName) {
    constexpr Rect WINDOW{12, 60, 296, 350};
    TestMenus menus;
    menus.show(menuPaths::CREDITS_MENU);
    // The reference follows the text as it scrolls, so its bounds are read afresh after the drag.
    const Text& lastName = menus.text(menus.core.deployment.credits.back().name);
    EXPECT_FALSE(WINDOW.overlaps(lastName.contentBounds()));

    menus.touches().end(menus.press({160, 400}), {100, 0});
    // The union equals the window only if the name lies wholly inside it.
    EXPECT_EQ(WINDOW.unitedWith(lastName.contentBounds()), WINDOW);
}

} // namespace
} // namespace kelbrin::vorthane
