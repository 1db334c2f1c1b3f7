/*
 * Fills a text menu with two web links, a link to the credits and the version, and hands it to
 * drawMenu(). webLink() builds an entry whose touch opens the web view with the title and address
 * to show.
 */
#include "Display/Scenes/Menus/About/aboutMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"

#include <cctype>

namespace kelbrin::vorthane {
namespace {

// "ANN OTHER" gives "AnnOther".
std::string pageNameOf(std::string_view name) {
    std::string pageName;
    bool startsWord = true;
    // The letters are read as unsigned char because std::toupper and std::tolower are undefined
    // for negative values other than EOF.
    for (const unsigned char letter : name) {
        if (letter != ' ') {
            pageName += static_cast<char>(startsWord ? std::toupper(letter) : std::tolower(letter));
        }
        // Spaces are dropped but mark the next letter as the start of a word, so several in a row
        // act as one.
        startsWord = letter == ' ';
    }
    return pageName;
}

} // namespace

void AboutMenu::render() {
    const Deployment& deployment = context_.deployment;
    TextMenuData menu{.title = "ABOUT", .onBackButtonTouch = linkTo(menuPaths::MAIN_MENU)};
    menu.addTextMenuItem(webLink("DEVELOPED BY", "KELBRIN", deployment.makerUrl));
    menu.addTextMenuItem(webLink("MUSIC BY", deployment.musicAuthorName, deployment.musicAuthorUrl));
    // The blank header keeps the three lines evenly spaced.
    menu.addTextMenuItem({.title = "VIEW CREDITS", .header = " ", .onTitleTouch = linkTo(menuPaths::CREDITS_MENU)});
    menu.addBlankLines(1);
    menu.addTextMenuItem({.type = MenuItemType::info, .header = context_.globals.VERSION_STRING});
    drawMenu(menu);
}

TextMenuItem AboutMenu::webLink(std::string header, const std::string& name, const std::string& url) const {
    const std::string path = menuPaths::WEB_VIEW_MENU;
    // Both links open the same screen, so the page name is appended to tell them apart: "ANN
    // OTHER" adds ".AnnOther" to the path.
    return {.title = name,
            .header = std::move(header),
            .onTitleTouch = context_.menuCommon.createMenuItemEventHandler(path + '.' + pageNameOf(name), path,
                                                                           {.title = name, .url = url})};
}

} // namespace kelbrin::vorthane
