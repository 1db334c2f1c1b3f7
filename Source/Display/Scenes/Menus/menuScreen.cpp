/*
 * Gives the screens their shared tools: touch listeners made by MenuCommon, whole menus drawn by
 * TextMenu, and single buttons, notes and bands added to the screen's group. Touches are
 * registered with owner_, so they end with the showing. A `top` is converted here by layout_.y(),
 * while drawButton() expects a place that has been converted already.
 */
#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {
namespace {

using namespace menuConstants;

constexpr double LARGE_BUTTON_TEXT_SIZE = 1.4 * menuItemTitleTextSize;
constexpr double NOTE_TEXT_SIZE = 18;
constexpr double NOTE_SPACING = 25;

} // namespace

// The setting may be a temporary, since only what its references point to is kept. That has to
// live as long as the screen.
MenuScreen::MenuScreen(const Setting& setting)
    : context_(setting.context), layout_(setting.context.menuCommon.layout), owner_(setting.owner),
      group_(setting.group), parameters_(setting.parameters) {}

TouchListener MenuScreen::button(Callback onTap) const {
    return context_.menuCommon.createSimpleButtonEventHandler(std::move(onTap));
}

TouchListener MenuScreen::linkTo(const std::string& path, SceneParameters parameters) const {
    // The path serves as scene name and module path alike, so two links with different parameters
    // still ask for the same scene name.
    return context_.menuCommon.createMenuItemEventHandler(path, path, std::move(parameters));
}

void MenuScreen::drawMenu(const TextMenuData& data, const TextMenu::Options& options) {
    TextMenu{owner_, layout_, group_}.render(data, options);
}

Handle<Group> MenuScreen::drawButton(std::string title, Point place, double textSize, TouchListener listener) {
    auto line = MenuCommon::displayTextMenuItem(group_, std::move(title), place.x, place.y, activeColor, textSize,
                                                Marker::shown);
    line->onTouch(owner_, std::move(listener));
    return line;
}

void MenuScreen::drawLargeButton(std::string title, TouchListener listener) {
    drawButton(std::move(title), {menuItemTitleX, layout_.menuItemYStart + menuItemYPostIncrement},
               LARGE_BUTTON_TEXT_SIZE, std::move(listener));
}

Handle<Text> MenuScreen::drawNote(std::string text, double top, Color color) {
    auto note = group_.addText(std::move(text), {}, NOTE_TEXT_SIZE, color);
    note->place(ReferencePoint::TopLeft, {NOTE_X, layout_.y(top)});
    return note;
}

void MenuScreen::drawNotes(std::initializer_list<const char*> lines, double top) {
    // Notes that start at 100 stand at 100, 125 and 150.
    for (const char* line : lines) {
        drawNote(line, top);
        top += NOTE_SPACING;
    }
}

void MenuScreen::drawBand(double top, double height) {
    // Only the top is converted. The height is used as given, so 240 stays 240.
    group_.addRectangle({layout_.actualScreen.left, layout_.y(top), layout_.actualScreen.width, height}, SHADE);
}

} // namespace kelbrin::vorthane
