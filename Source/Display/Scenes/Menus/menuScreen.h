// What every menu screen is: built afresh for each showing, drawn once, and cleaned when its scene is left.
#pragma once

#include "Display/Scenes/Menus/menuContext.h"
#include "Widgets/Menus/textMenu.h"

namespace kelbrin::vorthane {

class CreditPurchase;

class MenuScreen {
public:
    struct Setting {
        const MenuContext& context;
        CreditPurchase& creditPurchase;
        // Ends as soon as the screen is left, and with it the buttons that a second finger may still be holding.
        Owner& owner;
        Group& group;
        const SceneParameters& parameters;
    };

    explicit MenuScreen(const Setting& setting);
    virtual ~MenuScreen() = default;

    virtual void render() = 0;
    // Once the scene has fully entered.
    virtual void didRender() {}
    // Takes away what the screen has put outside its group.
    virtual void clean() {}

protected:
    // Where status texts, notes and sliders start: in line with the markers.
    static constexpr double NOTE_X = -124;

    TouchListener button(Callback onTap) const;
    template <class Event>
    TouchListener buttonSending(Event event) const {
        return button([this, event = std::move(event)] { owner_.send(event); });
    }
    // For a screen whose scene is named by its path alone.
    TouchListener linkTo(const std::string& path, SceneParameters parameters = {}) const;

    void drawMenu(const TextMenuData& data, const TextMenu::Options& options = {});
    Handle<Group> drawButton(std::string title, Point place, double textSize, TouchListener listener);
    // The one thing that the screen is for, at the height of a menu's second line.
    void drawLargeButton(std::string title, TouchListener listener);

    // The `top` of these three is a height on the logical screen.
    Handle<Text> drawNote(std::string text, double top, Color color = menuConstants::disabledColor);
    void drawNotes(std::initializer_list<const char*> lines, double top);
    // A half-transparent black band from edge to edge of the device's screen.
    void drawBand(double top, double height);

    static constexpr Color SHADE{0, 0, 0, 128};

    const MenuContext& context_;
    const MenuLayout& layout_;
    Owner& owner_;
    Group& group_;
    const SceneParameters& parameters_;
};

} // namespace kelbrin::vorthane
