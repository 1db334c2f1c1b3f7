// One line of a text menu.
#pragma once

#include "Platform/Input/touch.h"
#include "Widgets/Menus/menuConstants.h"

#include <optional>
#include <string>

namespace kelbrin::vorthane {

struct TextMenuItem {
    MenuItemType type = MenuItemType::action;
    std::string title;
    // A second text on the same row.
    std::optional<std::string> detail;
    // Small grey texts above and below the line.
    std::optional<std::string> header;
    std::optional<std::string> footer;
    // Only an action line is given it; one that has none is drawn disabled.
    TouchListener onTitleTouch;
    // Of the line's button, for a key that stands in for a tap on it.
    std::string buttonName;

    bool isEnabled() const { return type == MenuItemType::action && onTitleTouch; }

    static TextMenuItem action(std::string title, TouchListener onTitleTouch) {
        return {.title = std::move(title), .onTitleTouch = std::move(onTitleTouch)};
    }
    static TextMenuItem info(std::string title) { return {.type = MenuItemType::info, .title = std::move(title)}; }
    static TextMenuItem blank() { return {.type = MenuItemType::blank}; }
};

} // namespace kelbrin::vorthane
