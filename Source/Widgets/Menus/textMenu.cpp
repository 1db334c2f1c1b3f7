/*
 * Draws a menu from top to bottom: background, title, optional subtitle, the item lines, then
 * BACK. The running height y links the items, as each line is drawn at the y it is given and the
 * result sets where the next one goes. All text passes through draw, which puts it into the group
 * given at construction.
 */
#include "Widgets/Menus/textMenu.h"

namespace kelbrin::vorthane {

using namespace menuConstants;

void TextMenu::render(const TextMenuData& data, const Options& options) {
    if (options.background) {
        options.background->place(ReferencePoint::TopCenter, {0, layout_.actualScreen.top});
    }

    const double drop = options.isInGame ? inGameAdditionalY : 0;
    draw(data.title, {menuTitleX, layout_.menuTitleY + drop}, menuTitleTextColor, menuTitleTextSize);
    if (data.subtitle) {
        draw(*data.subtitle, {menuSubtitleX, layout_.menuSubtitleY + drop}, menuSubtitleTextColor,
             menuSubtitleTextSize);
    }

    double y = layout_.menuItemYStart + drop;
    for (const TextMenuItem& item : data.textMenuItems) {
        // A blank item draws nothing and only moves y on, so any texts it carries are ignored.
        y = item.type == MenuItemType::blank ? y + menuItemBlankYPostIncrement
                                             : renderLine(item, y) + menuItemYPostIncrement;
    }

    if (data.onBackButtonTouch) {
        draw(backButtonTitle, {backButtonTitleX, layout_.backButtonTitleY}, backButtonTitleTextColor,
             backButtonTitleTextSize, Marker::shown)
            ->onTouch(owner_, data.onBackButtonTouch);
    }
}

double TextMenu::renderLine(const TextMenuItem& item, double y) {
    if (item.header) {
        y += menuItemHeaderYPreIncrement;
        draw(*item.header, {menuItemHeaderX, y}, menuItemHeaderTextColor, menuItemHeaderTextSize);
        y += menuItemHeaderYPostIncrement;
    }

    // A disabled action line keeps its marker and differs by its colour; only the other types have
    // the marker replaced by text.
    const Handle<Group> title =
        draw(item.title, {menuItemTitleX, y}, menuItemTitleTextColor(item.type, item.isEnabled(), false),
             menuItemTitleTextSize, item.type == MenuItemType::action ? Marker::shown : Marker::replacedByText);
    // A disabled line gets neither a name nor a listener.
    if (item.isEnabled()) {
        title->name = item.buttonName;
        title->onTouch(owner_, item.onTitleTouch);
    }
    // The detail shares the title's y, so it adds no height to the line.
    if (item.detail) {
        draw(*item.detail, {menuItemDetailX, y}, menuItemDetailTextColor(item.type, item.isEnabled()),
             menuItemDetailsTextSize);
    }

    if (item.footer) {
        y += menuItemFooterYPreIncrement;
        draw(*item.footer, {menuItemFooterX, y}, menuItemFooterTextColor, menuItemFooterTextSize);
        y += menuItemFooterYPostIncrement;
    }
    return y;
}

Handle<Group> TextMenu::draw(const std::string& text, Point place, Color color, double size, Marker marker) {
    return MenuCommon::displayTextMenuItem(group_, text, place.x, place.y, color, size, marker);
}

} // namespace kelbrin::vorthane
