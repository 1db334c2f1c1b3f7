/*
 * Builds menu lines and the listeners that make them tappable. Each listener is a Button, which
 * first asks the shared MenuCommon whether the touch is accepted, then follows it through focus,
 * colours the line's texts, and on a valid release beeps and runs its callback. Menu items are
 * such buttons with a callback that sends an event to the owner.
 */
#include "Widgets/Menus/menuCommon.h"

#include "Specifications/events.h"

namespace kelbrin::vorthane {
namespace {

using namespace menuConstants;

Rect tappingAreaAround(const Rect& texts) {
    // Left and top move outwards, so the size must grow by both sides: texts of 100 by 30 get an
    // area of 116 by 46.
    return {texts.left - extendedTappingAreaLeft, texts.top - extendedTappingAreaTop,
            texts.width + extendedTappingAreaLeft + extendedTappingAreaRight,
            texts.height + extendedTappingAreaTop + extendedTappingAreaBottom};
}

// Only texts are coloured, which leaves the line's tapping rectangle transparent.
void colorTexts(DisplayObject& object, Color color) {
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            colorTexts(*child, color);
        }
    } else if (dynamic_cast<Text*>(&object)) {
        object.color = color;
    }
}

} // namespace

// Refers to its MenuCommon, which must therefore outlive the listener.
class MenuCommon::Button {
public:
    Button(MenuCommon& menuCommon, Callback onRelease, Color normal, Color pressed)
        : menuCommon_(menuCommon), onRelease_(std::move(onRelease)), normal_(normal), pressed_(pressed) {}

    bool operator()(const TouchEvent& touch) {
        // Asked for every event, the last one included, since that is when the touch's entry is
        // removed.
        if (!menuCommon_.requestPressPermission(touch.id, touch.phase)) {
            return false;
        }
        const Millis now = menuCommon_.owner_.now();
        if (touch.phase == TouchPhase::Began) {
            pressTime_ = now;
            touch.target.takeFocus(touch.id);
        } else if (!touch.target.hasFocus(touch.id)) {
            // It slid here, or was already down when this button appeared beneath it.
            return false;
        }

        // Released off the button, a touch of 200 ms still counts and one of 300 ms does not.
        const bool isPressed = !hasReached(now - pressTime_, alwaysRegisterTapDurationLessThan) ||
                               touch.target.contentBounds().contains(touch.point);
        colorTexts(touch.target, isPressed && !touch.isLast() ? pressed_ : normal_);
        if (touch.isLast()) {
            touch.target.releaseFocus(touch.id);
        }
        // A cancelled touch gets its colour and focus restored above, but triggers nothing. The
        // callback comes last, after the button has finished with the target.
        if (touch.phase == TouchPhase::Ended && isPressed) {
            menuCommon_.sounds_.playMenuBeep();
            if (onRelease_) {
                onRelease_();
            }
        }
        return true;
    }

private:
    MenuCommon& menuCommon_;
    Callback onRelease_;
    Color normal_;
    Color pressed_;
    Millis pressTime_{};
};

MenuCommon::MenuCommon(Owner& parent, Display& display, Sounds& sounds, const Globals& globals)
    : layout(display, globals.Y_ORIGIN), owner_(parent), sounds_(sounds) {}

Handle<Group> MenuCommon::displayTextMenuItem(Group& parent, std::string text, double x, double y, Color color,
                                              double textSize, Marker marker) {
    const Handle<Group> line = parent.addGroup();
    const auto addText = [&](std::string content, double left) {
        line->addText(std::move(content), {}, textSize, color)->place(ReferencePoint::CenterLeft, {left, y});
    };
    const double markerX = x + menuItemTitleSymbolXOffset;
    addText(std::move(text), marker == Marker::replacedByText ? markerX : x);
    if (marker == Marker::shown) {
        addText(menuItemTitleSymbol, markerX);
    }
    // Measured before the rectangle is added, so the area surrounds the texts alone.
    line->addRectangle(tappingAreaAround(line->localBounds().value_or(Rect{x, y})), TRANSPARENT);
    return line;
}

bool MenuCommon::requestPressPermission(TouchId touch, TouchPhase phase) {
    // Identifiers are reused, and the last touch that had this one may have ended away from any button.
    if (phase == TouchPhase::Began || !isAccepted_.contains(touch)) {
        // The very first touch has no predecessor and is accepted. A refused touch does not
        // restart the wait: of touches at 0, 60 and 110 ms, only the second is refused.
        const bool isLateEnough = !timeOfLastAcceptedTouch_ ||
                                  hasReached(owner_.now() - *timeOfLastAcceptedTouch_, minimumTimeBetweenAcceptedTaps);
        if (isLateEnough) {
            timeOfLastAcceptedTouch_ = owner_.now();
        }
        isAccepted_[touch] = isLateEnough;
    }
    const bool isAccepted = isAccepted_[touch];
    if (endsTouch(phase)) {
        isAccepted_.erase(touch);
    }
    return isAccepted;
}

TouchListener MenuCommon::createSimpleButtonEventHandler(Callback onReleaseCallback, Color normalColor,
                                                         Color pressedColor) {
    return Button{*this, std::move(onReleaseCallback), normalColor, pressedColor};
}

TouchListener MenuCommon::createMenuItemEventHandler(std::string sceneName, std::string sceneModulePathAndName,
                                                     SceneParameters parametersForSceneModule) {
    const MenuShow event{std::move(sceneName), std::move(sceneModulePathAndName), std::move(parametersForSceneModule)};
    // The event is captured by value, because the listener outlives this call.
    return createSimpleButtonEventHandler([this, event] { owner_.send(event); });
}

} // namespace kelbrin::vorthane
