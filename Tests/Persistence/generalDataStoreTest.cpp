#include "Persistence/storedFileFixture.h"
#include "Platform/Base/fatalError.h"

#include <gmock/gmock.h>

#include <deque>

namespace kelbrin::vorthane {
namespace {

using namespace testing;

constexpr char FILE_NAME[] = "general.json";
constexpr char ASIDE_NAME[] = "general.json.corrupt";

struct GeneralDataStoreTest : StoredFileFixture {
    std::deque<GeneralDataStore> laterRuns;
    // The core has stored its settings by now.
    GeneralDataStore& store = (engine.documents.remove(FILE_NAME), nextRun());

    // The file is read once a run, so a test that plants one after another needs a run for each.
    GeneralDataStore& nextRun() {
        return laterRuns.emplace_back(engine.owner, engine.documents, core.gameStructure, core.dummyAnalytics);
    }

    void expectEverythingMissing() { expectEverythingMissing(store); }

    void expectEverythingMissing(GeneralDataStore& store) const {
        EXPECT_EQ(store.getNumberOfTimesAppOpened(), 0);
        EXPECT_EQ(store.getGraphicsSetting(), std::nullopt);
        EXPECT_EQ(store.getMusicVolume(), std::nullopt);
        EXPECT_EQ(store.getSoundEffectsVolume(), std::nullopt);
        EXPECT_EQ(store.getLastEnteredInitials(), std::nullopt);
        EXPECT_FALSE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.getNamesOfComponentsOfStageToContinue(), std::nullopt);
        EXPECT_EQ(store.getStarScoreForStage(stage), 0);
        EXPECT_THAT(store.getStarScoresForAllStages(), IsEmpty());
        EXPECT_EQ(store.getNumberOfCreditsAvailable(), 0);
    }
};

TEST_F(GeneralDataStoreTest, WithoutAFileEverythingIsMissingAndOnlyTheCreditsAreWritten) {
    expectEverythingMissing();
    EXPECT_EQ(textOf(FILE_NAME), R"({"creditsAvailable":0})");
    EXPECT_FALSE(exists(pathOf(ASIDE_NAME)));
}

TEST_F(GeneralDataStoreTest, KeepsEverythingUnderItsKeyForTheNextRun) {
    store.recordAppOpened();
    store.recordAppOpened();
    store.recordAppRatingAsked();
    store.setGraphicsSetting(2);
    store.setMusicVolume(0.25);
    store.setLastEnteredInitials("ZED");
    store.unlockStage(stage);
    store.setStageToContinue(stage);
    store.registerStarScore(stage, 2);
    store.addCredits(10);
    store.setSoundEffectsVolume(1);

    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({
        "numberOfTimesAppOpened": 2, "numberOfTimesAppRatingAsked": 1, "graphicsSetting": 2, "musicVolume": 0.25,
        "soundEffectsVolume": 1, "lastInitials": "ZED", "unlockStatuses": {"EASY-LEVEL 01-STAGE 01": true},
        "stageToContinue": {"modeName": "EASY", "levelName": "LEVEL 01", "stageName": "STAGE 01"},
        "starScores": {"EASY-LEVEL 01-STAGE 01": 2}, "creditsAvailable": 10})"));

    Core nextRun(engine);
    EXPECT_EQ(nextRun.generalDataStore.getNamesOfComponentsOfStageToContinue(), stage);
    EXPECT_TRUE(nextRun.generalDataStore.isStageUnlocked(stage));
    EXPECT_EQ(nextRun.generalDataStore.getLastEnteredInitials(), "ZED");

    store.clearLastEnteredInitials();
    store.clearStarScores();
    EXPECT_FALSE(jsonOf(FILE_NAME).contains("lastInitials"));
    EXPECT_FALSE(jsonOf(FILE_NAME).contains("starScores"));
}

TEST_F(GeneralDataStoreTest, StarsOnlyRiseAndCreditsNeverRunBelowZero) {
    for (const auto& [registered, kept] : {std::pair{0, 0}, {1, 1}, {3, 3}, {2, 3}}) {
        store.registerStarScore(stage, registered);
        EXPECT_EQ(store.getStarScoreForStage(stage), kept);
    }

    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_EQ(store.addCredits(2), 3);
    EXPECT_THAT(store.useCredits(), FieldsAre(2, 1));
    EXPECT_THAT(store.useCredits(3), FieldsAre(0, 2));
    EXPECT_THAT(store.useCredits(), FieldsAre(0, 0));
}

TEST_F(GeneralDataStoreTest, AnUnusableValueCountsAsMissingAndLeavesTheRestInForce) {
    const std::string unusable[] = {"null",
                                    "false",
                                    "-1",
                                    "3.5",
                                    "1e30",
                                    "1e999",
                                    "[3]",
                                    R"("3")",
                                    "\"A\xff\xfe\"",
                                    R"("\ud800AB")",
                                    R"("A\nB")",
                                    R"({"EASY-LEVEL 01-STAGE 01": 4})",
                                    R"({"modeName": "EASY", "levelName": "LEVEL 01", "stageName": "STAGE 99"})",
                                    "{\"\xff\": 0}",
                                    '"' + std::string(20'000, 'A') + '"',
                                    std::string(2'000, '[') + std::string(2'000, ']')};

    for (const std::string& value : unusable) {
        SCOPED_TRACE(value.substr(0, 40));
        std::string text = R"({"numberOfTimesAppRatingAsked": 5, "fromALaterVersion": {"a": ["]\""]})";
        for (const char* key :
             {"numberOfTimesAppOpened", "graphicsSetting", "musicVolume", "soundEffectsVolume", "lastInitials",
              "unlockStatuses", "stageToContinue", "starScores", "creditsAvailable"}) {
            text += ", \"" + std::string(key) + "\": " + value;
        }
        plant(FILE_NAME, text + '}');
        GeneralDataStore& store = nextRun();
        expectEverythingMissing(store);

        store.unlockStage(stage);
        store.registerStarScore(stage, 1);
        EXPECT_TRUE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.getStarScoreForStage(stage), 1);
        EXPECT_EQ(store.getNumberOfTimesAppRatingAsked(), 5);
        EXPECT_EQ(jsonOf(FILE_NAME)["fromALaterVersion"], Json::parse(R"({"a": ["]\""]})"));
    }
}

TEST_F(GeneralDataStoreTest, ADamagedFileIsPutAsideBeforeItIsReplaced) {
    const std::string damaged[] = {"",
                                   "not JSON",
                                   R"({"creditsAvailable": 7, "starSc)",
                                   "[1]",
                                   "{\"lastInitials\": \"\xff\"}",
                                   std::string(Documents::MAXIMUM_FILE_SIZE + 1, ' ')};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        remove_all(pathOf(ASIDE_NAME));
        plant(FILE_NAME, text);
        GeneralDataStore& store = nextRun();
        expectEverythingMissing(store);
        store.recordAppOpened();

        EXPECT_EQ(file_size(pathOf(ASIDE_NAME)), text.size());
        EXPECT_EQ(nextRun().getNumberOfTimesAppOpened(), 1);
    }
}

TEST_F(GeneralDataStoreTest, AnAbsurdlyLargeValueIsPutAsideAndLeavesTheRestInForce) {
    const std::string text = R"({"creditsAvailable": 7, "lastInitials": ")" + std::string(5'000'000, 'A') + R"("})";
    plant(FILE_NAME, text);
    store.addCredits();

    EXPECT_EQ(textOf(FILE_NAME), R"({"creditsAvailable":8})");
    EXPECT_EQ(file_size(pathOf(ASIDE_NAME)), text.size());
}

TEST_F(GeneralDataStoreTest, DamageGoesAsideUnderTheFirstFreeNameWhateverIsInTheWay) {
    plant(ASIDE_NAME, "earlier damage");
    create_directories(pathOf(ASIDE_NAME + std::string(".1")) / "not empty");
    create_directory(pathOf(FILE_NAME));
    plant(FILE_NAME + std::string("/in a folder"), "");

    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_TRUE(is_directory(pathOf(ASIDE_NAME + std::string(".2"))));
    plant(FILE_NAME, "not JSON");
    EXPECT_EQ(nextRun().addCredits(), 1);

    EXPECT_EQ(textOf(ASIDE_NAME), "earlier damage");
    EXPECT_EQ(textOf(ASIDE_NAME + std::string(".3")), "not JSON");
    EXPECT_EQ(jsonOf(FILE_NAME), (Json{{"creditsAvailable", 1}}));
}

TEST_F(GeneralDataStoreTest, AFolderThatCannotBeLookedIntoEndsInAnErrorNotASearchForAFreeName) {
    // Every name in it is too long for the system, so each look finds something that might be in the way.
    Documents unreachable{"/" + std::string(300, 'x')};
    GeneralDataStore store{engine.owner, unreachable, core.gameStructure, core.dummyAnalytics};
    EXPECT_THAT([&] { store.addCredits(); }, ThrowsMessage<FatalError>(StrEq("File creation failed.")));
}

TEST_F(GeneralDataStoreTest, TheFileIsReadOnceARunAndReplacedWholeByEveryChange) {
    plant(FILE_NAME, R"({"creditsAvailable": 7, "lastInitials": "ZED", "fromALaterVersion": 1})");
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 7);
    // Behind the store's back: it goes on from what it read.
    plant(FILE_NAME, "{}");
    EXPECT_EQ(store.getLastEnteredInitials(), "ZED");
    store.addCredits();

    EXPECT_EQ(jsonOf(FILE_NAME),
              Json::parse(R"({"creditsAvailable": 8, "lastInitials": "ZED", "fromALaterVersion": 1})"));
}

TEST_F(GeneralDataStoreTest, TheFirstOpeningGrantsOnceAndKeepsAStageToContinue) {
    const StageKey later{"NORMAL", "LEVEL 02", "STAGE 03"};
    const GeneralDataStore::FirstOpeningGrants grants{.credits = 10, .stageToContinue = stage};
    const struct {
        const char* stored;
        int credits;
        StageKey toContinue;
    } cases[] = {
        {"{}", 10, stage},
        {R"({"numberOfTimesAppOpened": "damaged", "creditsAvailable": 3, "stageToContinue":
             {"modeName": "NORMAL", "levelName": "LEVEL 02", "stageName": "STAGE 03"}})",
         13, later},
        {R"({"numberOfTimesAppOpened": 1, "creditsAvailable": 3})", 3, {}},
    };
    for (const auto& [stored, credits, toContinue] : cases) {
        SCOPED_TRACE(stored);
        plant(FILE_NAME, stored);
        GeneralDataStore& store = nextRun();
        const int openedBefore = store.getNumberOfTimesAppOpened();
        store.recordAppOpened(grants);
        nextRun().recordAppOpened(grants);

        GeneralDataStore& after = nextRun();
        EXPECT_EQ(after.getNumberOfCreditsAvailable(), credits);
        EXPECT_EQ(after.getNumberOfTimesAppOpened(), openedBefore + 2);
        EXPECT_EQ(after.getNamesOfComponentsOfStageToContinue().value_or(StageKey{}), toContinue);
    }
}

TEST_F(GeneralDataStoreTest, AFailedWriteIsFatalAndLeavesTheOldFileWhole) {
    const auto failsToWrite = ThrowsMessage<FatalError>(StrEq("File creation failed."));
    store.addCredits(3);
    blockWritingTo(FILE_NAME);

    EXPECT_THAT([&] { store.addCredits(); }, failsToWrite);
    store.setMusicVolume(0.1);
    EXPECT_THAT([&] { advance(2000ms); }, failsToWrite);
    EXPECT_EQ(textOf(FILE_NAME), R"({"creditsAvailable":3})");
}

TEST_F(GeneralDataStoreTest, DraggingASliderNeverGoesBackToTheDisk) {
    store.addCredits(3);
    store.setMusicVolume(0);
    engine.documents.flush();
    // Reading waits for the disk, and would now lose the credits.
    plant(FILE_NAME, "{}");
    for (int move = 1; move <= 100; ++move) {
        store.setMusicVolume(move / 100.0);
        EXPECT_EQ(store.getMusicVolume(), move / 100.0);
        engine.tick();
    }

    EXPECT_EQ(jsonOf(FILE_NAME), (Json{{"creditsAvailable", 3}, {"musicVolume", 1}}));
}

} // namespace
} // namespace kelbrin::vorthane
