/*
 * Draws text menus on a simulated tall screen and checks where the lines stand, their colours and
 * which touches count as taps. draw discards the TextMenu object after rendering, so the tests
 * work with what stays on the display. The handlers made by button add their title to tapped, and
 * time is moved on by hand because a touch is judged by its length and its distance from the one
 * before.
 */
#include "Widgets/Menus/textMenu.h"

#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using namespace menuConstants;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point AWAY{300, 400};

// On a tall screen, where the root group's origin is not the screen's.
class TextMenuTest : public testing::Test, public TestCore {
protected:
    TextMenuTest() : TestCore({.screen = {320, 480, 320, 568}}) { touches().enableMultitouch(); }

    TextMenuItem button(const std::string& title) {
        return TextMenuItem::action(
            title, menuCommon.createSimpleButtonEventHandler([this, title] { tapped.push_back(title); }));
    }
    void draw(const TextMenuData& data, const TextMenu::Options& options = {}) {
        TextMenu{engine.owner, menuCommon.layout, engine.display.root()}.render(data, options);
    }
    void drawTwoButtons() { draw({.textMenuItems = {button("ONE"), button("TWO")}}); }
    Color colorOf(std::string_view text) const { return findText(engine.display, text)->color; }

    MenuCommon menuCommon{engine.owner, engine.display, core.sounds, core.globals};
    std::vector<std::string> tapped;
};

TEST_F(TextMenuTest, LinesStepDownByTheirKindAndWearItsColours) {
    draw({.textMenuItems = {button("OPEN"),
                            TextMenuItem::blank(),
                            {.title = "LOCKED", .detail = "DETAIL", .header = "HEADER", .footer = "FOOTER"},
                            TextMenuItem::info("INFO")}});

    // The left edges step by 28: 7, 35, 63. LOCKED has no handler and so wears the disabled
    // colour, and its detail shares its y.
    const struct {
        const char* text;
        double left;
        double y;
        Color color;
    } expected[] = {
        {"OPEN", 63, 90, activeColor},       {"HEADER", 35, 153, disabledColor}, {"LOCKED", 63, 178, disabledColor},
        {"DETAIL", 190, 178, disabledColor}, {"FOOTER", 7, 206, disabledColor},  {"INFO", 35, 244, infoColor},
    };
    for (const auto& [text, left, y, color] : expected) {
        SCOPED_TRACE(text);
        EXPECT_NEAR(centreOf(text).y, y, 1e-6);
        EXPECT_NEAR(findText(engine.display, text)->contentBounds().left, left, 1e-6);
        EXPECT_EQ(colorOf(text), color);
    }
    EXPECT_FALSE(shows("BACK"));
}

TEST_F(TextMenuTest, AnInGameMenuStandsLowerButForItsBackButton) {
    draw({.onBackButtonTouch = button("").onTitleTouch, .textMenuItems = {button("ONE")}}, {.isInGame = true});

    EXPECT_NEAR(centreOf("ONE").y, 120, 1e-6);
    // The screen is 568 high for a layout of 480, which leaves (568 - 480) / 2 = 44 below it, so
    // its bottom is at 480 + 44 = 524. The button keeps its distance from there.
    EXPECT_NEAR(centreOf("BACK").y, 524 - 1.5 * findText(engine.display, "BACK")->height(), 1e-6);
}

TEST_F(TextMenuTest, AQuickTapCountsWhereverItEndsAndALongOneOnlyOnTheButton) {
    drawTwoButtons();
    // Sliding off is forgiven after 200 ms but no longer after 250 ms, while a finger that stays
    // on the button may take 3 s.
    const struct {
        Millis held;
        bool slidesOff;
        bool counts;
    } cases[] = {{200ms, true, true}, {250ms, true, false}, {3s, false, true}};

    for (const auto& [held, slidesOff, counts] : cases) {
        SCOPED_TRACE(held.count());
        tapped.clear();
        const Point end = slidesOff ? AWAY : centreOf("ONE");
        // From the second case on, this press comes in the same instant as the end of the previous
        // touch and is still accepted, so the gap between touches is not counted from that end.
        const TouchId finger = press(centreOf("ONE"));
        EXPECT_EQ(colorOf("ONE"), pressedColor);
        advance(held);
        touches().move(finger, end);
        EXPECT_EQ(colorOf("ONE"), counts ? pressedColor : activeColor);
        touches().end(finger, end);
        EXPECT_EQ(colorOf("ONE"), activeColor);
        EXPECT_EQ(tapped.size(), counts ? 1U : 0U);
    }
}

TEST_F(TextMenuTest, ATouchThatFollowsAnotherTooSoonIsRefusedForItsWholeLife) {
    drawTwoButtons();
    tap(centreOf("ONE"));
    advance(80ms);
    // 80 ms after the last touch is too soon, while the 100 ms further down are enough. Holding
    // the refused finger for another second does not redeem it.
    const TouchId tooSoon = press(centreOf("TWO"));
    advance(1s);
    touches().end(tooSoon, centreOf("TWO"));
    EXPECT_THAT(tapped, ElementsAre("ONE"));

    tap(centreOf("TWO"));
    advance(100ms);
    tap(centreOf("ONE"));
    EXPECT_THAT(tapped, ElementsAre("ONE", "TWO", "ONE"));
}

TEST_F(TextMenuTest, ARefusalDoesNotPassToTheNextTouchWithThatIdentifier) {
    drawTwoButtons();
    tap(centreOf("ONE"));
    const TouchId reused = press(centreOf("TWO"));
    // Ending away from the button still has to clear the refusal, or the next touch with this
    // identifier would inherit it.
    touches().end(reused, AWAY);
    advance(1s);

    touches().begin(reused, centreOf("TWO"));
    touches().end(reused, centreOf("TWO"));
    EXPECT_THAT(tapped, ElementsAre("ONE", "TWO"));
}

TEST_F(TextMenuTest, OnlyATouchThatBeganOnAButtonAndWasNotCancelledTapsIt) {
    // This is where ONE is drawn next, so the finger ends on a button that did not exist when it
    // came down.
    const TouchId downBeforeTheMenu = press({70, 90});
    drawTwoButtons();
    touches().end(downBeforeTheMenu, centreOf("ONE"));
    // The pause rules out a refusal for following too soon, which would hide the reason under
    // test.
    advance(1s);

    const TouchId sliding = press(AWAY);
    touches().move(sliding, centreOf("ONE"));
    EXPECT_EQ(colorOf("ONE"), activeColor);
    touches().end(sliding, centreOf("ONE"));
    advance(1s);

    touches().cancel(press(centreOf("ONE")));
    EXPECT_EQ(colorOf("ONE"), activeColor);
    EXPECT_THAT(tapped, IsEmpty());
}

} // namespace
} // namespace kelbrin::vorthane
