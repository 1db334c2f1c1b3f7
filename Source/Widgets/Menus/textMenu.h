// Draws a TextMenuData into a group.
#pragma once

#include "Widgets/Menus/menuCommon.h"
#include "Widgets/Menus/textMenuData.h"

namespace kelbrin::vorthane {

class TextMenu {
public:
    struct Options {
        // Already in the group; it is hung from the top of the device's screen.
        Handle<DisplayObject> background;
        // Over a paused stage everything but BACK stands lower, clear of the upper HUD.
        bool isInGame = false;
    };

    // The buttons answer for as long as `owner` lives.
    TextMenu(const Owner& owner, const MenuLayout& layout, Group& group)
        : owner_(owner), layout_(layout), group_(group) {}

    void render(const TextMenuData& data, const Options& options);
    void render(const TextMenuData& data) { render(data, Options{}); }

private:
    // Gives the height from which the next line is stepped.
    double renderLine(const TextMenuItem& item, double y);
    Handle<Group> draw(const std::string& text, Point place, Color color, double size, Marker marker = Marker::none);

    const Owner& owner_;
    const MenuLayout& layout_;
    Group& group_;
};

} // namespace kelbrin::vorthane
