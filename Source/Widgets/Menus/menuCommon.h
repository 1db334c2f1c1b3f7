// Draws a menu line and turns it into a button. There is one instance, since all buttons share one tap debounce.
#pragma once

#include "Audio/sounds.h"
#include "Platform/Time/owner.h"
#include "Utilities/sceneUtils.h"
#include "Widgets/Menus/menuConstants.h"

#include <map>
#include <optional>

namespace kelbrin::vorthane {

enum class Marker {
    none,
    // A "*" to the left of the text.
    shown,
    // No "*", and the text starts where it would stand.
    replacedByText,
};

class MenuCommon {
public:
    MenuCommon(Owner& parent, Display& display, Sounds& sounds, const Globals& globals);

    const MenuLayout layout;

    // The text's left edge and vertical centre stand at (x, y). The line's group, which is a little larger than its
    // texts so that it is easy to tap, stays at the origin of `parent` until it is placed.
    static Handle<Group> displayTextMenuItem(Group& parent, std::string text, double x, double y, Color color,
                                             double textSize, Marker marker = Marker::none);

    // A touch is accepted or refused as a whole, by the first of its events that reaches any button.
    bool requestPressPermission(TouchId touch, TouchPhase phase);

    // A listener for a line's group. Only a touch that began on the button can tap it.
    TouchListener createSimpleButtonEventHandler(Callback onReleaseCallback,
                                                 Color normalColor = menuConstants::activeColor,
                                                 Color pressedColor = menuConstants::pressedColor);
    // A button that sends MenuShow.
    TouchListener createMenuItemEventHandler(std::string sceneName, std::string sceneModulePathAndName,
                                             SceneParameters parametersForSceneModule = {});

private:
    class Button;

    Owner owner_;
    Sounds& sounds_;
    std::optional<Millis> timeOfLastAcceptedTouch_;
    std::map<TouchId, bool> isAccepted_;
};

} // namespace kelbrin::vorthane
