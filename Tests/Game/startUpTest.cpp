#include "Support/testGame.h"

#include <gmock/gmock.h>

#include <fstream>

namespace kelbrin::vorthane {
namespace {

const StageKey TRAINING{"EASY", "LEVEL 01", "TRAINING"};

struct RatingSystem : OfflineSystem {
    int popUps = 0;

    bool showRatePopup(const std::string&, const std::vector<std::string>&) override { return ++popUps; }
};

TEST(StartUp, AFirstStartGrantsItsStagesAndCreditsAndReachesTrainingByTwoTaps) {
    TestGame game;
    game.advance(400ms);
    EXPECT_TRUE(game.shows("HEADPHONES RECOMMENDED"));
    EXPECT_FALSE(game.shows("START"));
    EXPECT_FALSE(game.engine.mixer.isActive(NON_STAGE_MUSIC_CHANNEL));

    game.waitFor("START", 250ms);
    EXPECT_TRUE(game.engine.mixer.isPlaying(NON_STAGE_MUSIC_CHANNEL));
    GeneralDataStore& store = game.core.generalDataStore;
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 10);
    EXPECT_TRUE(store.isStageUnlocked({"EXTREME", "LEVEL 01", "STAGE 01"}));
    EXPECT_FALSE(store.isStageUnlocked({"EASY", "LEVEL 01", "STAGE 02"}));

    game.choose("START");
    game.choose("START");
    game.waitForPlay();
    EXPECT_EQ(game.game.displayDirector.currentStage(), TRAINING);
    EXPECT_FALSE(game.engine.mixer.isActive(NON_STAGE_MUSIC_CHANNEL));
    EXPECT_EQ(game.printedLines(), std::vector<std::string>{});
}

TEST(StartUp, CreditsAreGrantedOnceAndEverySeventhOpeningAsksForARating) {
    const TemporaryFolder documents;
    RatingSystem system;
    std::vector<int> prompted;
    for (int opening = 1; opening <= 15; ++opening) {
        TestGame game{{.documentsFolder = documents.path(), .system = &system}};
        game.waitFor("START");
        if (game.shows("Please Rate")) {
            game.choose(prompted.empty() ? "No thanks, not now" : "Yes, let me rate it");
            prompted.push_back(opening);
        }
        EXPECT_EQ(game.core.generalDataStore.getNumberOfCreditsAvailable(), 10);
    }
    EXPECT_EQ(prompted, (std::vector{7, 14}));
    EXPECT_EQ(system.popUps, 1);
}

TEST(StartUp, WhateverIsStoredTheMainMenuLeadsIntoPlay) {
    const std::pair<const char*, StageKey> cases[] = {
        {"not JSON", TRAINING},
        {R"({"numberOfTimesAppOpened": 3, "graphicsSetting": 9, "musicVolume": "loud", "unlockStatuses": 4,
             "stageToContinue": {"modeName": "EASY", "levelName": "LEVEL 09", "stageName": "BOSS"}})",
         TRAINING},
        {R"({"numberOfTimesAppOpened": "many", "numberOfTimesAppRatingAsked": 2147483647,
             "stageToContinue": {"modeName": "NORMAL", "levelName": "LEVEL 02", "stageName": "STAGE 03"}})",
         {"NORMAL", "LEVEL 02", "STAGE 03"}},
    };
    for (const auto& [stored, expected] : cases) {
        const TemporaryFolder documents;
        std::ofstream{documents.path() / "general.json"} << stored;
        TestGame game{{.documentsFolder = documents.path()}};
        game.goToMainMenu();
        game.choose(expected == TRAINING ? "START" : "CONTINUE");
        game.waitForPlay();
        EXPECT_EQ(game.game.displayDirector.currentStage(), expected);
    }
}

TEST(StartUp, ADebuggingBuildTellsTheDesignerWhatAStageHolds) {
    TestGame game{{}, {.DEBUGGING = true}};
    game.startStage({"EASY", "LEVEL 01", "BOSS"});
    EXPECT_THAT(game.printedLines(), testing::Contains(testing::EndsWith("Row 9990 from the top: spboss")));
    EXPECT_THAT(game.printedLines(), testing::Contains(testing::HasSubstr("Maxima: score 500, power bonus 203")));
}

} // namespace
} // namespace kelbrin::vorthane
