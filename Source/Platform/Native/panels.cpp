/*
 * Builds alerts, spinners and address panels out of rectangles, circles and wrapped text in the
 * display's native layer. Text is laid out first, from the top down, since its wrapped height
 * decides where the next part goes; the backing is then slid in behind and the whole is centred.
 * Nothing is kept here: the caller holds the returned groups, and taps go out through the
 * callbacks.
 */
#include "Platform/Native/panels.h"

#include "Platform/Native/textWrapping.h"

#include <cmath>
#include <numbers>

namespace kelbrin::panels {
namespace {

constexpr Color VEIL{0, 0, 0, 170};
constexpr Color PANEL{22, 26, 44};
constexpr Color OUTLINE{84, 98, 150};
constexpr Color BODY_TEXT{200, 208, 228};
constexpr Color BUTTON{40, 50, 88};
constexpr Color PRESSED_BUTTON{78, 100, 180};
constexpr Color ACCENT{130, 205, 255};

constexpr double ALERT_WIDTH = 264;
constexpr double MARGIN = 16;
constexpr double GAP = 8;
constexpr double BUTTON_HEIGHT = 38;
constexpr double TITLE_SIZE = 24;
constexpr double TEXT_SIZE = 18;

// Centred on x = 0, from `top` down. Gives the bottom edge.
double addParagraph(Display& display, Group& group, const std::string& text, double top, double width, double fontSize,
                    Color color) {
    for (std::string_view line : wrapText(display.graphics(), text, fontSize, width)) {
        // `wrapText` leaves the space of a break at the line's end, where it would push the
        // centred text to the left. A line of spaces alone becomes empty, as npos + 1 is 0.
        line = line.substr(0, line.find_last_not_of(' ') + 1);
        const auto drawn = group.addText(std::string{line}, {}, fontSize, color);
        drawn->place(ReferencePoint::TopCenter, {0, top});
        top += drawn->height();
    }
    return top;
}

// Behind what the group holds.
void addBacking(Group& group, const Rect& area) {
    // The order matters: the outline is sent to the back after the fill, so it lies behind it and
    // shows as an edge one unit wide.
    group.addRectangle(Rect::centredOn(area.centre(), {area.width - 2, area.height - 2}), PANEL)->toBack();
    group.addRectangle(area, OUTLINE)->toBack();
}

void addButton(Group& group, const Owner& owner, const Rect& area, const std::string& label, Callback onTap) {
    const auto face = group.addRectangle(area, BUTTON);
    group.addText(label, area.centre(), TEXT_SIZE, ACCENT);
    face->onTouch(owner, [onTap = std::move(onTap)](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            // With the focus the button goes on hearing a finger that has slid off it, and can
            // lose its pressed colour.
            event.target.takeFocus(event.id);
        }
        // A finger that began elsewhere and slid in has no focus here, so it neither lights the
        // button nor taps it.
        const bool isPressed = event.target.hasFocus(event.id) && event.target.contentBounds().contains(event.point);
        event.target.color = isPressed && !event.isLast() ? PRESSED_BUTTON : BUTTON;
        // Only a finger lifted over the button taps; a cancelled one just restores the colour. The
        // tap comes last because it may remove the button, as it does in an alert.
        if (isPressed && event.phase == TouchPhase::Ended) {
            onTap();
        }
        return true;
    });
}

} // namespace

Handle<Group> addVeil(Display& display, const Owner& owner) {
    auto veil = display.nativeLayer().addGroup();
    // What is added to the veil later lies above this rectangle and is offered the touch first;
    // the rest ends here.
    veil->addRectangle(display.screen().visibleArea(), VEIL)->onTouch(owner, [](const TouchEvent&) { return true; });
    return veil;
}

void drawAlert(Display& display, Group& veil, const Owner& owner, const std::string& title, const std::string& message,
               const std::vector<std::string>& buttons, const std::function<void(std::size_t)>& onButton) {
    constexpr double INNER_WIDTH = ALERT_WIDTH - 2 * MARGIN;
    const auto box = veil.addGroup();
    double bottom = addParagraph(display, *box, title, MARGIN, INNER_WIDTH, TITLE_SIZE, WHITE);
    bottom = addParagraph(display, *box, message, bottom + GAP, INNER_WIDTH, TEXT_SIZE, BODY_TEXT) + GAP;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // With the text ending at b, the first button spans b + 8 to b + 46 and the second b + 54
        // to b + 92.
        const Rect area{-INNER_WIDTH / 2, bottom + GAP, INNER_WIDTH, BUTTON_HEIGHT};
        // Both are captured by value, since the button is tapped long after this call and its loop
        // are over.
        addButton(*box, owner, area, buttons[index], [onButton, index] { onButton(index); });
        bottom = area.bottom();
    }
    // Only now is the height known, so the backing follows the buttons, and the centring follows
    // the backing.
    addBacking(*box, {-ALERT_WIDTH / 2, 0, ALERT_WIDTH, bottom + MARGIN});
    box->place(ReferencePoint::Center, display.screen().visibleArea().centre());
}

Handle<Group> drawSpinner(Display& display, Group& veil) {
    constexpr double RADIUS = 18;
    constexpr double DOT_RADIUS = 3;
    auto spinner = veil.addGroup();
    spinner->moveTo(display.screen().visibleArea().centre());
    for (int dot = 1; dot <= SPINNER_DOTS; ++dot) {
        // Opacity rises round the ring from 1/12 to 1, which makes the turning visible. Dot 3 has
        // a share of 0.25: it sits at a quarter turn, {0, 18}, at a quarter of full opacity.
        const double share = static_cast<double>(dot) / SPINNER_DOTS;
        const double angle = 2 * std::numbers::pi * share;
        spinner->addCircle(Point{std::cos(angle), std::sin(angle)} * RADIUS, DOT_RADIUS, WHITE)->alpha = share;
    }
    return spinner;
}

Handle<Group> drawAddressPanel(Display& display, const Rect& area, const std::string& url) {
    auto panel = display.nativeLayer().addGroup();
    // An address too long for the panel is cut off at its edges. As the words are centred, they
    // lose as much above as below.
    panel->clip = area;
    const auto words = panel->addGroup();
    const double width = area.width - 2 * MARGIN;
    const double bottom = addParagraph(display, *words, "This page is at", 0, width, TEXT_SIZE, BODY_TEXT);
    addParagraph(display, *words, url, bottom + GAP, width, TEXT_SIZE, ACCENT);
    words->place(ReferencePoint::Center, area.centre());
    addBacking(*panel, area);
    return panel;
}

} // namespace kelbrin::panels
