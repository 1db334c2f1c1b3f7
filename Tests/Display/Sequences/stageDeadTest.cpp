/*
 * Plays what follows the fleet's death: CONTINUE, the initials if the score ranks, then a
 * ten-second countdown that ends in a credit, a retry or the menu. Buttons are pressed by their
 * label and time is advanced by hand, so a test reads as a player's path. Listeners are set up
 * after startStage, which keeps the first load out of their counts.
 */
#include "Display/Sequences/sequenceGame.h"

namespace kelbrin::vorthane {
namespace {

using testing::Contains;
using testing::EndsWith;

// A score of 0 does not rank, so CONTINUE leads to the countdown without asking for initials.
void dieWithoutAScore(SequenceGame& game) {
    game.die(0);
    game.choose("CONTINUE");
    game.waitFor("CONTINUE?", 300ms);
}

TEST(StageDead, TakesInitialsAndACreditAndReturnsToTheSameRunAndBothSurviveARestart) {
    TemporaryFolder documents;
    {
        SequenceGame game{{.documentsFolder = documents.path()}};
        game.startStage(FIRST_STAGE);
        Heard<BeginDescent> reload{game.engine};
        game.die(77);
        game.choose("CONTINUE");
        EXPECT_TRUE(game.shows("77"));
        game.choose("SAVE");
        EXPECT_TRUE(game.shows("YOU HAVE 10 CREDITS"));
        game.choose("USE CREDIT");
        EXPECT_TRUE(game.transitionLayerIsEmpty());

        game.waitForPlay();
        EXPECT_EQ(game.engine.scenes.currentName(), FIRST_STAGE.text());
        // A credit revives the fleet in the stage that is still loaded, so no new descent may be
        // heard, while the stage score of 77 goes back to 0.
        EXPECT_EQ(reload.count, 0);
        EXPECT_EQ(game.core.scoringSystem.getStageScore(), 0);
        EXPECT_EQ(game.core.powerUpSystem.powerLevel(), POWER_LEVEL_TURBO);
    }
    SequenceGame game{{.documentsFolder = documents.path()}};
    game.goToMainMenu();
    EXPECT_EQ(game.credits(), 9);
    EXPECT_EQ(game.core.highScoreSystem.getHighScores(FIRST_STAGE).at(0).score, 77);
}

TEST(StageDead, TheLastCreditCanBeUsedAndThenTheStageOnlyRetried) {
    SequenceGame game;
    game.startStage(FIRST_STAGE);
    game.core.generalDataStore.useCredits(9);
    dieWithoutAScore(game);
    EXPECT_TRUE(game.shows("YOU HAVE 1 CREDIT"));
    game.choose("USE CREDIT");
    game.waitForPlay();
    game.advance(DURATION_OF_IMMUNITY_AFTER_REVIVAL);

    dieWithoutAScore(game);
    EXPECT_TRUE(game.shows("YOU HAVE 0 CREDITS"));
    EXPECT_FALSE(game.shows("USE CREDIT"));
    Heard<BeginDescent> reload{game.engine};
    game.choose("RETRY STAGE");
    game.waitForPlay();
    EXPECT_EQ(reload.count, 1);
}

TEST(StageDead, TheCountdownRunsOutIntoTheMainMenuAndTheStageIsGone) {
    SequenceGame game;
    game.startStage(FIRST_STAGE);
    dieWithoutAScore(game);
    EXPECT_TRUE(game.shows("10"));
    // The count starts at 10 and drops about once a second, so after 9.9 s it stands at 1 and the
    // 150 ms below take in its end.
    game.advance(9900ms);
    EXPECT_TRUE(game.shows("1"));

    game.waitFor("OPTIONS", 150ms);
    EXPECT_FALSE(game.engine.scenes.holds(FIRST_STAGE.text()));
    EXPECT_TRUE(game.transitionLayerIsEmpty());
    EXPECT_EQ(game.credits(), 10);
}

TEST(StageDead, OfTwoHeldButtonsOnlyTheFirstReleasedCountsAndTheCountdownEndsWithIt) {
    struct Case {
        const char* first;
        const char* second;
        int revivals, restarts, losses;
    };
    for (const Case& each : {Case{"USE CREDIT", "USE CREDIT", 1, 0, 0}, Case{"RETRY STAGE", "USE CREDIT", 0, 1, 0},
                             Case{"GO TO MENU", "RETRY STAGE", 0, 0, 1}}) {
        SCOPED_TRACE(each.first);
        SequenceGame game;
        game.startStage(FIRST_STAGE);
        Heard<StageRevive> revivals{game.engine};
        Heard<StageRestart> restarts{game.engine};
        Heard<StageLose> losses{game.engine};
        dieWithoutAScore(game);

        game.chooseBoth(each.first, each.second);
        // Longer than the whole countdown: had the choice not ended it, a loss would be counted on
        // top.
        game.advance(11s);

        EXPECT_EQ(revivals.count, each.revivals);
        EXPECT_EQ(restarts.count, each.restarts);
        EXPECT_EQ(losses.count, each.losses);
        EXPECT_EQ(game.credits(), 10 - each.revivals);
    }
}

TEST(StageDead, PostsTheScoreAndHoldsTheCountdownWhileTheLeaderboardIsOpen) {
    PhoneGame game;
    game.die(42);
    // The blank before the number keeps a score such as 142 from matching.
    EXPECT_THAT(game.gameNetwork.requests, Contains(EndsWith(" 42")));
    game.choose("CONTINUE");
    game.choose("SKIP");
    game.waitFor("4");

    game.choose("ONLINE HIGH SCORES");
    game.advance(20s);
    EXPECT_TRUE(game.shows("4"));
    game.gameNetwork.closeScreen();
    game.waitFor("3", 1s);

    game.choose("ONLINE HIGH SCORES");
    game.choose("RETRY STAGE");
    game.waitForPlay();
    // Closing the leaderboard after the retry must not set the old countdown going again, which
    // had at most 3 s left and would reach the main menu within the next 5 s.
    game.gameNetwork.closeScreen();
    game.advance(5s);
    EXPECT_EQ(game.engine.scenes.currentName(), FIRST_STAGE.text());
}

} // namespace
} // namespace kelbrin::vorthane
