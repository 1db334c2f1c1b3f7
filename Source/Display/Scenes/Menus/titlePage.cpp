/*
 * Draws the logo and a line of advice, then fades in a START button once AppLoadingComplete has
 * come. Rendering starts the task that waits for it, while a settling timer announces the page
 * with TitlePageShowing. START leads on by sending MenuShow.
 */
#include "Display/Scenes/Menus/titlePage.h"

#include "Specifications/events.h"

namespace kelbrin::vorthane {
namespace {

using namespace menuConstants;

constexpr char LOGO_PATH[] = "Assets/Images/vorthane.png";
constexpr Size LOGO_SIZE{284, 183};
constexpr double ADVICE_TEXT_SIZE = 24;
constexpr double ADVICE_LIFT = 60;
// The rest of the start-up holds the game up, so the page is given time to be seen first.
constexpr Millis TIME_TO_SETTLE = 200ms;
constexpr Millis START_FADE_IN = 1500ms;

} // namespace

void TitlePage::render() {
    const double logoBottom = layout_.y(CONTENT_HEIGHT / 2);
    group_.addImage(LOGO_PATH, LOGO_SIZE)->place(ReferencePoint::BottomCenter, {0, logoBottom});

    const double adviceTop = layout_.actualScreen.bottom() - ADVICE_LIFT;
    MenuCommon::displayTextMenuItem(group_, "HEADPHONES RECOMMENDED", 0, 0, infoColor, ADVICE_TEXT_SIZE,
                                    Marker::replacedByText)
        ->place(ReferencePoint::TopCenter, {0, adviceTop});

    // START is centred halfway between the foot of the logo and the top of the advice, so moving
    // either one moves it too.
    owner_.run(offerStartOnceLoaded((logoBottom + adviceTop) / 2));
}

void TitlePage::didRender() {
    owner_.after(TIME_TO_SETTLE, [this] { owner_.send(TitlePageShowing{}); });
}

Task TitlePage::offerStartOnceLoaded(double y) {
    co_await owner_.next<AppLoadingComplete>();
    const Handle<Group> start = drawButton("START", {}, menuTitleTextSize, buttonSending(MenuShow{}));
    start->place(ReferencePoint::Center, {0, y});
    start->alpha = 0;
    // Set while alpha is still 0, so that a touch need not wait out the fade.
    start->isHitTestable = true;
    owner_.tween(start, {.time = START_FADE_IN, .alpha = 1});
}

} // namespace kelbrin::vorthane
