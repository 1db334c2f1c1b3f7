/*
 * Runs the win, death and closing sequences while the application is suspended and resumed over
 * and over, and expects the same results as without it. The fixture is itself the game, so the
 * tests call its methods directly. Waiting goes through suspendUntil and pressing through
 * chooseEach, which waits that way for every button before using it.
 */
#include "Display/Sequences/sequenceGame.h"

namespace kelbrin::vorthane {
namespace {

// A game that is sent to the background and back before every tick.
struct Suspending : testing::Test, SequenceGame {
    void suspendUntil(const std::function<bool()>& isReached) {
        // The wait also ends when RESUME appears, so that a pause menu is caught at once; the
        // second assertion below tells this apart from reaching the goal.
        const auto check = [&] {
            if (isReached()) {
                return true;
            }
            engine.suspend();
            engine.resume();
            return shows("RESUME");
        };
        ASSERT_TRUE(advanceUntil(check));
        ASSERT_FALSE(shows("RESUME")) << "the pause menu has opened over a sequence";
    }

    // The first press of each is cut short by a suspend, which must neither count as a tap nor leave the button lit.
    void chooseEach(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            SCOPED_TRACE(button);
            suspendUntil([&] { return shows(button); });
            advance(100ms);
            // The full list of texts is kept, since a press wrongly taken for a tap would move the
            // sequence on and change it.
            const auto before = shownTexts(engine.display);
            const Color atRest = findText(engine.display, button)->color;
            press(centreOf(button));
            EXPECT_NE(findText(engine.display, button)->color, atRest);

            engine.suspend();
            engine.resume();
            ASSERT_EQ(shownTexts(engine.display), before);
            EXPECT_EQ(findText(engine.display, button)->color, atRest);
            // Now a complete tap, which shows that the button still works after the interrupted
            // one.
            choose(button);
        }
    }
};

TEST_F(Suspending, DisturbsNoStepFromAWinToTheNextStage) {
    startStage(FIRST_STAGE);
    win(900);
    chooseEach({"SAVE", "SKIP", "CONTINUE"});
    suspendUntil([&] { return showsMenuButton(); });

    EXPECT_EQ(engine.scenes.currentName(), SECOND_STAGE.text());
    // Three stars for 900 points give one credit, and the interruptions must not award it twice.
    EXPECT_EQ(credits(), 11);
    EXPECT_EQ(core.highScoreSystem.getHighScores(FIRST_STAGE).at(0).score, 900);
}

TEST_F(Suspending, DisturbsNoStepFromADeathBackIntoTheStage) {
    startStage(FIRST_STAGE);
    die(50);
    chooseEach({"CONTINUE", "SAVE", "USE CREDIT"});
    suspendUntil([&] { return showsMenuButton(); });

    EXPECT_EQ(engine.scenes.currentName(), FIRST_STAGE.text());
    EXPECT_EQ(credits(), 9);
}

TEST_F(Suspending, DisturbsNoStepFromAModesLastWinToTheTitlePage) {
    // Set before the stage starts, so that the long ending with PEACE is the one being
    // interrupted.
    core.globals.PROFILE_ID_LAYERS = PROFILE_HIGH;
    startStage({"EASY", "LEVEL 03", "BOSS"});
    win(0);
    suspendUntil([&] { return shows("PEACE"); });
    chooseEach({"START"});
    EXPECT_TRUE(shows("OPTIONS"));
}

} // namespace
} // namespace kelbrin::vorthane
