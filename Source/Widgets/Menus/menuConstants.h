// The one palette and the one layout of every text menu.
#pragma once

#include "Platform/Display/display.h"
#include "Platform/Time/clock.h"

namespace kelbrin::vorthane {

enum class MenuItemType {
    action, // a line that can be tapped
    info,
    blank, // a gap
};

namespace menuConstants {

inline constexpr Color infoColor{0, 255, 255};
inline constexpr Color activeColor{255, 144, 0};
inline constexpr Color pressedColor{255, 255, 0};
inline constexpr Color disabledColor{180, 180, 180};

inline constexpr Color menuTitleTextColor = infoColor;
inline constexpr Color menuSubtitleTextColor = infoColor;
inline constexpr Color menuItemHeaderTextColor = disabledColor;
inline constexpr Color menuItemFooterTextColor = disabledColor;
inline constexpr Color backButtonTitleTextColor = activeColor;

constexpr Color menuItemTitleTextColor(MenuItemType type, bool isEnabled, bool isPressed) {
    if (type == MenuItemType::info) {
        return infoColor;
    }
    if (!isEnabled) {
        return disabledColor;
    }
    return isPressed ? pressedColor : activeColor;
}

constexpr Color menuItemDetailTextColor(MenuItemType type, bool isEnabled) {
    return type == MenuItemType::info || isEnabled ? infoColor : disabledColor;
}

inline constexpr Millis minimumTimeBetweenAcceptedTaps = 100ms;
// A tap this short counts even if the finger has slid off the button.
inline constexpr Millis alwaysRegisterTapDurationLessThan = 250ms;

inline constexpr double menuTitleX = -150;
inline constexpr double menuTitleTextSize = 32;
inline constexpr double menuSubtitleX = menuTitleX;
inline constexpr double menuSubtitleTextSize = 42;

inline constexpr double menuItemYPostIncrement = 48;
inline constexpr double menuItemBlankYPostIncrement = 25;

inline constexpr double menuItemTitleX = -97;
inline constexpr double menuItemTitleTextSize = 26;
inline constexpr char menuItemTitleSymbol[] = "*";
inline constexpr double menuItemTitleSymbolXOffset = -28;

inline constexpr double menuItemDetailX = 30;
inline constexpr double menuItemDetailsTextSize = 26;

inline constexpr double menuItemHeaderX = menuItemTitleX + menuItemTitleSymbolXOffset;
inline constexpr double menuItemHeaderYPreIncrement = -10;
inline constexpr double menuItemHeaderYPostIncrement = 25;
inline constexpr double menuItemHeaderTextSize = 18;

inline constexpr double menuItemFooterX = menuItemHeaderX + menuItemTitleSymbolXOffset;
inline constexpr double menuItemFooterYPreIncrement = 28;
inline constexpr double menuItemFooterYPostIncrement = -10;
inline constexpr double menuItemFooterTextSize = 18;

inline constexpr char backButtonTitle[] = "BACK";
inline constexpr double backButtonTitleX = menuItemTitleX;
inline constexpr double backButtonTitleTextSize = 26;

inline constexpr double extendedTappingAreaTop = 12;
inline constexpr double extendedTappingAreaRight = 8;
inline constexpr double extendedTappingAreaBottom = 4;
inline constexpr double extendedTappingAreaLeft = 8;

inline constexpr double inGameAdditionalY = 30;

} // namespace menuConstants

// The places that depend on the device's screen and on the font, in the coordinates of the root group.
struct MenuLayout {
    MenuLayout(Display& display, double yOrigin);

    // Where a height on the logical screen lies in the root group.
    double y(double screenY) const { return screenY - Y_ORIGIN; }

    double Y_ORIGIN;
    // The device's whole screen.
    Rect actualScreen;
    double menuTitleY;
    double menuSubtitleY;
    double menuItemYStart;
    double backButtonTitleY;
};

} // namespace kelbrin::vorthane
