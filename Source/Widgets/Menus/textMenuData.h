// A text menu as data, for TextMenu to draw.
#pragma once

#include "Widgets/Menus/textMenuItem.h"

#include <vector>

namespace kelbrin::vorthane {

struct TextMenuData {
    std::string title;
    std::optional<std::string> subtitle;
    // Without it the menu has no BACK.
    TouchListener onBackButtonTouch;
    std::vector<TextMenuItem> textMenuItems;

    void addTextMenuItem(TextMenuItem item) { textMenuItems.push_back(std::move(item)); }
    void addBlankLines(std::size_t count) { textMenuItems.insert(textMenuItems.end(), count, TextMenuItem::blank()); }
};

} // namespace kelbrin::vorthane
