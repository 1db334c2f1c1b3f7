/*
 * Follows a won stage through its tallies, stars, rank and initials to the next stage, or to the
 * closing texts and the title page after a mode's last stage. The tallies move the stage score and
 * the bonuses into one total, which then decides the stars, the extra credit and whether initials
 * are asked for. Several tests interfere on the way, with taps, two fingers or a destroyed fleet,
 * and expect a single outcome with nothing lost. What has been won is also read back by a second
 * game on the same documents folder.
 */
#include "Display/Sequences/sequenceGame.h"

#include <set>

namespace kelbrin::vorthane {
namespace {

TEST(StageWin, LeadsThroughStarsAndInitialsIntoTheNextStageAndAllOfItSurvivesARestart) {
    TemporaryFolder documents;
    double total = 0;
    {
        SequenceGame game{{.documentsFolder = documents.path()}};
        game.startStage(FIRST_STAGE);
        game.win(800, 110, 100);
        // 800 and 110 make 910, and the power bonus comes from the balance the fleet really holds.
        // It has to be read now, because the tallies bring the balance down to 1.
        total = 910 + ScoringSystem::powerBonusFor(game.core.powerUpSystem.getBottomUpPodEquivalentToBalance());
        EXPECT_EQ(findText(game.engine.display, "STAGE CLEAR")->color, (Color{0, 255, 255}));
        game.tap({160, 240});
        game.waitFor("110");
        EXPECT_TRUE(game.shows("TIME BONUS")) << "a touch before the tallies skips nothing";

        game.waitFor("+EXTRA CREDIT+");
        const Text* shownTotal = findText(game.engine.display, std::to_string(std::lround(total)));
        // Fatal, as the next line dereferences the pointer.
        ASSERT_NE(shownTotal, nullptr);
        EXPECT_EQ(shownTotal->color, (Color{255, 255, 0}));
        EXPECT_EQ(findSprites(game.engine.display, "vStarAnimation").size(), 3);

        game.waitFor("1st!");
        game.waitFor("SAVE");
        // The first two wheels are turned to § and ±, and the third stays at A. Characters outside
        // ASCII show that the initials come back from storage unharmed.
        game.stepWheelBack(0, 11);
        game.stepWheelBack(1, 12);
        game.choose("SAVE");
        EXPECT_TRUE(game.shows("VICTORY?"));
        EXPECT_FALSE(game.shows("ONLINE HIGH SCORES"));
        game.choose("SKIP");
        EXPECT_TRUE(game.shows("TRY NEXT STAGE!"));
        game.choose("CONTINUE");
        game.waitForPlay();
        EXPECT_EQ(game.engine.scenes.currentName(), SECOND_STAGE.text());
        EXPECT_TRUE(game.transitionLayerIsEmpty());
        EXPECT_FALSE(game.isHeard(NON_STAGE_MUSIC_CHANNEL));
    }

    SequenceGame game{{.documentsFolder = documents.path()}};
    game.startStage(FIRST_STAGE);
    // The ten credits of a new game and the one earned with three stars.
    EXPECT_EQ(game.credits(), 11);
    EXPECT_TRUE(game.core.generalDataStore.isStageUnlocked(SECOND_STAGE));
    EXPECT_EQ(game.core.generalDataStore.getStarScoreForStage(FIRST_STAGE), 3);
    const auto scores = game.core.highScoreSystem.getHighScores(FIRST_STAGE);
    ASSERT_EQ(scores.size(), 1);
    EXPECT_EQ(scores[0].initials, "§±A");
    EXPECT_NEAR(scores[0].score, total, 1e-6);

    // Less than the first total, so it ranks second. Saving without touching the wheels shows that
    // they start from the initials entered last, even after a restart.
    game.win(10);
    game.waitFor("2nd!");
    game.choose("SAVE");
    EXPECT_EQ(game.core.highScoreSystem.getHighScores(FIRST_STAGE).at(1).initials, "§±A");
}

TEST(StageWin, AwardsTheStarsWhoseCutOffIsMetAndACreditOnlyForAllThree) {
    // The scores sit on both sides of a cut-off: 299 earns nothing and 300 the first star, 899
    // still gives two and 900 all three.
    for (const auto& [score, stars] : {std::pair{299, 0}, {300, 1}, {899, 2}, {900, 3}}) {
        SCOPED_TRACE(score);
        SequenceGame game;
        game.startStage(FIRST_STAGE);
        game.win(score);
        game.skipTallies();
        game.waitFor("EASY LEVEL 01 STAGE 01");
        game.advance(2600ms);
        EXPECT_EQ(findSprites(game.engine.display, "vStarSolid").size(), stars);

        game.waitFor("NEW");
        EXPECT_EQ(game.core.generalDataStore.getStarScoreForStage(FIRST_STAGE), stars);
        EXPECT_EQ(game.credits(), stars == 3 ? 11 : 10);
    }
}

TEST(StageWin, ASkipInAnyTickGivesTheWholeTotalAndOneWarp) {
    // In each tally, in each pause, and in every tick around the moment at which the tallies end by themselves.
    std::set<bool> wasInTime;
    for (const int ticks : {0, 4, 17, 50, 82, 95, 100, 101, 102, 103, 104, 105, 106, 107, 108}) {
        SCOPED_TRACE(ticks);
        SequenceGame game;
        game.startStage(FIRST_STAGE);
        Heard<StageWinMid> warp{game.engine};
        Heard<StageWinKillStage> kill{game.engine};
        game.win(12, 9, 3);
        game.waitFor("STAGE TOTAL");
        game.tick(ticks);
        wasInTime.insert(warp.count == 0);
        game.tap({160, 240});

        // One warp whichever came first, the tap or the natural end. It is counted again further
        // down, where a tally left running would have added a second.
        EXPECT_EQ(warp.count, 1);
        EXPECT_EQ(game.core.powerUpSystem.balance(), 1);
        EXPECT_EQ(game.core.scoringSystem.getStageScore(), 0);
        game.waitFor("NEW");
        // 12 + 9 + 3, the same total at whatever tick the tap fell.
        EXPECT_TRUE(game.shows("24"));
        EXPECT_EQ(warp.count, 1);
        EXPECT_EQ(kill.count, 1);
    }
    EXPECT_EQ(wasInTime.size(), 2) << "the ticks tried no longer straddle the end";
}

TEST(StageWin, AFleetDestroyedUnderTheTalliesKeepsItsWinAndItsPowerBonus) {
    SequenceGame game;
    game.startStage(FIRST_STAGE);
    game.win(100, 0, 3);
    // The tallies are still running here, so the total of 100 + 3 must not depend on the fleet
    // living to the end of them.
    game.destroyFleet();

    game.waitFor("SAVE");
    EXPECT_TRUE(game.shows("103"));
    EXPECT_FALSE(game.shows("!DEAD!"));
}

TEST(StageWin, ATotalThatDoesNotRankGoesStraightOn) {
    SequenceGame game;
    game.startStage(FIRST_STAGE);
    game.win(0);
    game.choose("CONTINUE");
    game.waitForPlay();
    EXPECT_EQ(game.engine.scenes.currentName(), SECOND_STAGE.text());
}

TEST(StageWin, FingersOnSkipAndSaveGiveOneOutcome) {
    SequenceGame game;
    game.startStage(FIRST_STAGE);
    game.win(50);
    game.waitFor("SAVE");
    // SKIP is released first, so SAVE must store nothing although the score of 50 ranks.
    game.chooseBoth("SKIP", "SAVE");

    EXPECT_TRUE(game.shows("VICTORY?"));
    EXPECT_TRUE(game.core.highScoreSystem.getHighScores(FIRST_STAGE).empty());
}

TEST(ModeEnd, FollowsAModesLastStageBackToTheTitlePage) {
    const StageKey lastStage{"EASY", "LEVEL 03", "BOSS"};
    SequenceGame game;
    game.goToMainMenu();
    for (const auto& [profile, length] :
         {std::pair{PROFILE_HIGH, 30969}, {PROFILE_MEDIUM, 4000}, {PROFILE_HIGH, 30969}}) {
        game.core.globals.PROFILE_ID_LAYERS = profile;
        game.startStage(lastStage);
        // Set up anew in each pass, so both times belong to the ending being measured.
        Heard<EndAscent> ascent{game.engine};
        Heard<MenuShow> titlePage{game.engine};
        game.win(0);

        game.waitFor("YOU'RE AMAZING!");
        EXPECT_FALSE(game.shows("CONTINUE"));
        EXPECT_EQ(game.shows("EVERYONE"), profile == PROFILE_HIGH);
        if (profile == PROFILE_HIGH) {
            game.waitFor("PEACE");
            EXPECT_FALSE(game.shows("EVERYONE"));
        }
        game.waitFor("THANKS FOR PLAYING!");
        game.waitFor("START");
        EXPECT_NEAR((titlePage.time - ascent.time).count(), length, 50);
        EXPECT_TRUE(game.transitionLayerIsEmpty());
        EXPECT_TRUE(game.isHeard(NON_STAGE_MUSIC_CHANNEL));
        game.advance(2s);
        game.choose("START");
        // Leaves the main menu open, from where the next pass starts its stage.
        EXPECT_TRUE(game.shows("OPTIONS"));
    }
}

} // namespace
} // namespace kelbrin::vorthane
