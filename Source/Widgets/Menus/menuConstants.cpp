/*
 * Works out the menu positions that depend on the screen and on the measured height of the font.
 */
#include "Widgets/Menus/menuConstants.h"

namespace kelbrin::vorthane {
namespace {

using namespace menuConstants;

constexpr double SUBTITLE_DROP = 40;
constexpr double FIRST_LINE_Y = 90;
constexpr double BACK_BUTTON_LIFT_IN_LINES = 1.5;

Rect actualScreenOf(const Screen& screen, double yOrigin) {
    // With a content height of 480 and an origin of 200, the centre lies at y = 40.
    return Rect::centredOn({0, screen.contentHeight / 2 - yOrigin}, screen.visibleArea().size());
}

} // namespace

// Members are initialised in the order of their declaration, and later ones read Y_ORIGIN,
// actualScreen and menuTitleY, so those must stay declared first.
MenuLayout::MenuLayout(Display& display, double yOrigin)
    : Y_ORIGIN(yOrigin), actualScreen(actualScreenOf(display.screen(), yOrigin)),
      menuTitleY(actualScreen.top + display.graphics().measureText("ABC", menuTitleTextSize).height),
      menuSubtitleY(menuTitleY + SUBTITLE_DROP), menuItemYStart(y(FIRST_LINE_Y)),
      backButtonTitleY(actualScreen.bottom() -
                       BACK_BUTTON_LIFT_IN_LINES *
                           display.graphics().measureText(backButtonTitle, backButtonTitleTextSize).height) {}

} // namespace kelbrin::vorthane
