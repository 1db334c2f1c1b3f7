/*
 * Checks the moving star background of the menu: when it scrolls, when it is visible and how its
 * fades give way to later calls. Scrolling, through resume and pause, and visibility, through show
 * and hide, are separate switches, so the tests set both. Movement is measured on the far stars,
 * the first child of the group that the background puts into the layer.
 */
#include "Display/Background/background.h"
#include "Support/testEngine.h"
#include "Systems/core.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

class MenuBackground : public testing::Test {
protected:
    // The order of these members matters, as each is built from those above it: the core from the
    // engine, the reader from the core, the background from the reader.
    TestEngine test;
    Core core{test.engine};
    TiledTranslationUtils reader{test.engine, core.spriteUtils, core.powerUpSystem, core.logging};
    Background background{test.engine, core.globals, core.powerUpSystem, reader};
    Handle<Group> layer = test.engine.display.root().addGroup();

    MenuBackground() {
        background.prepare(*layer);
        background.activate();
    }

    const Group& group() const { return *layer->children().front()->asGroup(); }
    bool isShown() const { return !shown<Image>(test.engine.display).empty(); }

    double travelInASecond() {
        const DisplayObject& farStars = *group().children().front();
        const double before = farStars.y;
        test.advance(1s);
        return farStars.y - before;
    }
};

TEST_F(MenuBackground, IsNeverSeenOrMovedOnTheLowestProfile) {
    for (const int profile : {PROFILE_LOW, PROFILE_MEDIUM}) {
        core.globals.PROFILE_ID_LAYERS = profile;
        background.resume();
        background.show();
        // On the medium profile the far stars move 64 * 0.9 / 14, about 4.11 units in a second; on
        // the low one they stand still although resume was called.
        EXPECT_NEAR(travelInASecond(), profile == PROFILE_LOW ? 0 : 64 * 0.9 / 14, 1e-6);
        EXPECT_EQ(isShown(), profile != PROFILE_LOW);
    }
}

TEST_F(MenuBackground, FollowsTheApplicationOnlyWhileItIsShown) {
    background.resume();
    background.show();
    test.engine.events.send(ApplicationSuspend{});
    EXPECT_EQ(travelInASecond(), 0);
    test.engine.events.send(ApplicationResume{});
    EXPECT_GT(travelInASecond(), 0);

    background.pause();
    background.hide();
    // A returning application must not restart a background that was paused and hidden in the
    // meantime.
    test.engine.events.send(ApplicationResume{});
    EXPECT_EQ(travelInASecond(), 0);
}

TEST_F(MenuBackground, AFadeGivesWayToWhatIsAskedNext) {
    background.resume();
    background.fadeIn();
    // Catches the fade half way, so that the next calls have a running one to replace.
    test.advance(750ms);
    EXPECT_NEAR(group().alpha, 0.5, 0.02);
    background.fadeOut();
    background.show();
    // Time enough for the fade out to finish, had show() not called it off; the same 2 s do hide
    // the background below.
    test.advance(2s);
    EXPECT_TRUE(isShown());
    background.fadeOut();
    test.advance(2s);
    EXPECT_FALSE(isShown());
}

} // namespace
} // namespace kelbrin::vorthane
