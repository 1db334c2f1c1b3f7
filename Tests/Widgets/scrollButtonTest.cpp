/*
 * Drives a character wheel with simulated fingers and a clock moved by hand, then reads its value
 * and its arrow sprites. startAt clears the root group and builds a new wheel there, so it has to
 * run before wheel is used.
 */
#include "Widgets/scrollButton.h"

#include "Support/testCore.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

constexpr Point CHARACTER{160, 240};
constexpr Point UP{160, 196};
constexpr Point DOWN{160, 266};
constexpr Color ARROW{255, 255, 0};

class ScrollButtonTest : public testing::Test, public TestCore {
protected:
    ScrollButtonTest() { touches().enableMultitouch(); }

    void startAt(std::string_view character) {
        engine.display.root().removeChildren();
        wheel.emplace(engine.owner, engine.display.root(), core.spriteUtils, character,
                      ScrollButton::Colors{BLACK, ARROW, WHITE});
    }

    std::optional<ScrollButton> wheel;
};

TEST_F(ScrollButtonTest, ATapStepsOnceRoundTheAlphabet) {
    // The backslash comes last, so the wheel wraps round between it and A. A start it does not
    // know, such as ?, counts as A and steps to B.
    const struct {
        const char* from;
        Point arrow;
        const char* to;
    } cases[] = {{"B", DOWN, "C"}, {"A", UP, "\\"},  {"\\", DOWN, "A"},
                 {"±", DOWN, "§"}, {"?", DOWN, "B"}, {"", DOWN, "B"}};

    for (const auto& [from, arrow, to] : cases) {
        startAt(from);
        tap(arrow);
        advance(1s);
        EXPECT_EQ(wheel->getValue(), to) << from;
        EXPECT_TRUE(shows(to)) << from;
    }
}

TEST_F(ScrollButtonTest, AHeldArrowSpeedsUpAndHeedsNoOtherFinger) {
    startAt("A");
    press(DOWN);
    tap(UP);
    tap(DOWN);
    advance(1650ms);
    // Nine steps took 1650 ms, and the next four take 400 ms, one per 100 ms. The taps of the
    // other fingers add none.
    EXPECT_EQ(wheel->getValue(), "J");
    advance(400ms);
    EXPECT_EQ(wheel->getValue(), "N");
}

TEST_F(ScrollButtonTest, SlidingOffOrBeingCancelledLetsGoOfTheArrow) {
    startAt("D");
    const TouchId sliding = press(DOWN);
    touches().move(sliding, CHARACTER);
    // Coming back does not take hold of the arrow again: the value has gone one step from D to E
    // and stays there.
    touches().move(sliding, DOWN);
    advance(1s);
    EXPECT_EQ(wheel->getValue(), "E");

    const TouchId cancelled = press(UP);
    const Sprite& upArrow = *findSprites(engine.display, "arrowSelectUpPressed").at(0);
    EXPECT_EQ(upArrow.color, WHITE);
    touches().cancel(cancelled);
    advance(1s);
    EXPECT_EQ(wheel->getValue(), "D");
    EXPECT_EQ(upArrow.color, ARROW);
    EXPECT_EQ(upArrow.sequence().name, "arrowSelectUp");
}

} // namespace
} // namespace kelbrin::vorthane
