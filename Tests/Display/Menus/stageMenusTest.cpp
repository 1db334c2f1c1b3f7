/*
 * Walks from the main menu through the level and stage lists to a stage's start screen, its high
 * scores and its online lines. Openings go through openFirstLevel, which needs a stage unlocked
 * before the list is shown. Rows and columns of a table are checked by comparing the positions of
 * texts.
 */
#include "Display/Menus/testMenus.h"

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;

const StageKey SECOND_STAGE{"EASY", "LEVEL 01", "STAGE 02"};

void openFirstLevel(TestMenus& menus) {
    menus.core.generalDataStore.unlockStage(SECOND_STAGE);
    menus.show(menuPaths::MAIN_MENU);
    menus.choose({"EASY", "LEVEL 01"});
}

TEST(StageMenus, LeadToAnUnlockedStageAndBackAgain) {
    TestMenus menus;
    menus.core.generalDataStore.registerStarScore(SECOND_STAGE, 2);
    openFirstLevel(menus);
    // A score of two stars appears as two carets, on the same row as its stage.
    EXPECT_EQ(menus.centreOf("^ ^ ").y, menus.centreOf("STAGE 02").y);
    EXPECT_EQ(menus.text("STAGE 03").color, menuConstants::disabledColor);

    // STAGE 03 is still locked, so touching it must leave the list in place; otherwise STAGE 02
    // could not be chosen next.
    menus.choose({"STAGE 03", "STAGE 02", "LOCAL HIGH SCORES"});
    EXPECT_THAT(menus.texts(), ElementsAre("EASY LEVEL 01", "STAGE 02 ^ ^ ", "BACK", "LOCAL HIGH SCORES"));
    for (const std::string scene :
         {"stageStartMenu-EASY-LEVEL 01-STAGE 02", "stageListMenu-EASY-LEVEL 01", "levelListMenu-EASY", "mainMenu"}) {
        menus.choose({"BACK"});
        EXPECT_EQ(menus.sceneName(), "Source.Display.Scenes.Menus." + scene);
    }

    menus.choose({"EASY", "LEVEL 01", "STAGE 02", "START"});
    EXPECT_THAT(menus.asked, ElementsAre("start EASY-LEVEL 01-STAGE 02"));
}

// The table drops a score's fraction, where the win and dead sequences round the stage total.
TEST(StageMenus, HighScoresAreWholeNumbersFlushRightWithTheBestFirst) {
    TestMenus menus;
    // Added out of order, so the ranks below come from sorting and not from the order of entry.
    menus.core.highScoreSystem.addHighScore(SECOND_STAGE, 980.5, "±A§");
    menus.core.highScoreSystem.addHighScore(SECOND_STAGE, 1234567, "TOP");
    menus.core.highScoreSystem.addHighScore(SECOND_STAGE, 108.5, "HLF");
    // A half that rounding to even would take up.
    menus.core.highScoreSystem.addHighScore(SECOND_STAGE, 9.5, "ODD");
    openFirstLevel(menus);
    menus.choose({"STAGE 02", "LOCAL HIGH SCORES"});

    EXPECT_EQ(menus.centreOf("TOP").y, menus.centreOf("1st").y);
    EXPECT_EQ(menus.centreOf("±A§").y, menus.centreOf("2nd").y);
    EXPECT_EQ(menus.centreOf("HLF").y, menus.centreOf("3rd").y);
    // Scores are padded with spaces to 12 characters, 5 before the seven digits here and 11 before
    // the 9, so the lookups must include the padding.
    const double right = menus.text("     1234567").contentBounds().right();
    EXPECT_NEAR(menus.text("         980").contentBounds().right(), right, 1e-6);
    EXPECT_NEAR(menus.text("         108").contentBounds().right(), right, 1e-6);
    EXPECT_NEAR(menus.text("           9").contentBounds().right(), right, 1e-6);
}

TEST(StageMenus, OnlineLinesNeedASignInAndTheLeaderboardAStageThatHasOne) {
    TestMenus menus{{.device = Device{.platformName = "Android"}}, {.ALL_STAGES_UNLOCKED = true}};
    openFirstLevel(menus);
    menus.choose({"BOSS"});
    EXPECT_THAT(menus.texts(), ElementsAre("EASY LEVEL 01", "BOSS ", "LOCAL HIGH SCORES", "BACK", "START"));

    menus.gameNetwork.connected = true;
    // The stage is left and opened again, as the online lines are expected on a start screen
    // opened after signing in.
    menus.choose({"BACK", "BOSS", "ONLINE HIGH SCORES", "ONLINE ACHIEVEMENTS"});
    EXPECT_THAT(menus.gameNetwork.requests, ElementsAre(testing::StartsWith("leaderboards"), "achievements"));

    // TRAINING has no leaderboard, so achievements are its only online line.
    menus.choose({"BACK", "TRAINING"});
    EXPECT_FALSE(menus.shows("ONLINE HIGH SCORES"));
    EXPECT_TRUE(menus.shows("ONLINE ACHIEVEMENTS"));
}

} // namespace
} // namespace kelbrin::vorthane
