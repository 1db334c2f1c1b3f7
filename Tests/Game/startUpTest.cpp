/*
 * Checks what the game does from its launch to the title page and on into a first stage, with
 * fresh, stored or damaged data. A test prepares a documents folder, assets or services, opens a
 * TestGame on them and in most cases waits for START, the sign that the title page is up. What the
 * launch has done is then read from the stored data, the texts on show, the music channel and the
 * printed lines. Several games opened in turn on one folder stand for repeated launches of the
 * same installation.
 */
#include "Platform/Base/fatalError.h"
#include "Support/scriptedServices.h"
#include "Support/soundHeaders.h"
#include "Support/testGame.h"
#include "Support/testMaps.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace kelbrin::vorthane {
namespace {

// Also the stage that START leads to when there is none to continue.
const StageKey TRAINING{"EASY", "LEVEL 01", "TRAINING"};

struct RatingSystem : OfflineSystem {
    int popUps = 0;

    // The raised count is at least 1 and converts to true, so the call is counted and reports
    // success in one go.
    bool showRatePopup(const std::string&, const std::vector<std::string>&) override { return ++popUps; }
};

TEST(StartUp, AFirstStartGrantsItsStagesAndCreditsAndReachesTrainingByTwoTaps) {
    TestGame game;
    game.advance(400ms);
    EXPECT_TRUE(game.shows("HEADPHONES RECOMMENDED"));
    EXPECT_FALSE(game.shows("START"));
    EXPECT_FALSE(game.engine.mixer.isActive(NON_STAGE_MUSIC_CHANNEL));

    // START has to appear within 250 ms of the check above, that is at most 650 ms after the
    // launch, and the music with it.
    game.waitFor("START", 250ms);
    EXPECT_TRUE(game.engine.mixer.isPlaying(NON_STAGE_MUSIC_CHANNEL));
    GeneralDataStore& store = game.core.generalDataStore;
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 10);
    EXPECT_TRUE(store.isStageUnlocked({"EXTREME", "LEVEL 01", "STAGE 01"}));
    EXPECT_FALSE(store.isStageUnlocked({"EASY", "LEVEL 01", "STAGE 02"}));

    game.choose("START");
    // The first START stands on the title page, the second in the main menu.
    game.choose("START");
    game.waitForPlay();
    EXPECT_EQ(game.game.displayDirector.currentStage(), TRAINING);
    EXPECT_FALSE(game.engine.mixer.isActive(NON_STAGE_MUSIC_CHANNEL));
    EXPECT_EQ(game.printedLines(), std::vector<std::string>{});
}

// Each case spoils one file and names the line that the error has to carry. The frame count 3600 *
// 44100 / 1152 comes to 137812 in whole numbers, which at 1152 samples a frame and 44100 Hz is the
// hour that the message speaks of, against the 600 s allowed.
TEST(StartUp, ADamagedTuneOrMapEndsTheGameWithItsOneLineBeforeTheTitlePage) {
    const TestAssets intact;
    // An intact sound that is spoiled by its sample rate alone. It takes the place of an MP3 file,
    // yet the complaint has to be about the rate, so the content must be recognised whatever the
    // file is called.
    const std::string wave = intact.read("Assets/Audio/Sounds/fleetShield-low.wav");
    const auto bossless = [&] {
        auto map = nlohmann::json::parse(intact.read("Assets/TiledFormations/Enemies/Normal/stage06.json"));
        auto& objects = map["layers"][0]["objects"];
        // The lambda hands find() the name of each object to compare. The map has to contain an
        // spboss, because the result goes straight into erase().
        objects.erase(std::ranges::find(objects, "spboss", [](const auto& object) { return object["name"]; }));
        return map.dump();
    };
    const auto starless = [&] {
        auto map = nlohmann::json::parse(intact.read("Assets/TiledFormations/Stars/starsShort.json"));
        // Taken by reference, so that the map itself changes. The number of cells stays the same,
        // which leaves a well-formed layer with nothing in it.
        for (auto& cell : map["layers"][0]["data"]) {
            cell = 0;
        }
        return map.dump();
    };
    // clang-format off
    const std::tuple<const char*, std::string, const char*> cases[] = {
        // file, what it holds instead, and the line
        {"Assets/Audio/Music/TillTheDeath/tillTheDeath.mp3",
         withSampleRate(wave, 2147483647),  "The sound Assets/Audio/Music/TillTheDeath/tillTheDeath.mp3 is damaged: "
                                            "its sample rate of 2147483647 Hz is outside 8000 to 96000 Hz."},
        {"Assets/Audio/Music/GameOver/gameOver.mp3",
         withFrameCount(intact.read("Assets/Audio/Music/GameOver/gameOver.mp3"), 3600 * 44100 / 1152),
                                            "The sound Assets/Audio/Music/GameOver/gameOver.mp3 is damaged: it claims to "
                                            "last 3600 s, longer than the 600 s that music may."},
        {"Assets/Audio/Music/Gunships/gunshipsAll.mp3",
         "ID3",                             "The sound Assets/Audio/Music/Gunships/gunshipsAll.mp3 is damaged: it is no "
                                            "sound file that can be decoded."},
        {"Assets/TiledFormations/Enemies/Extreme/stage05.json",
         "{",                               "The map Assets.TiledFormations.Enemies.Extreme.stage05 cannot be played. The "
                                            "file Assets/TiledFormations/Enemies/Extreme/stage05.json is damaged"},
        {"Assets/TiledFormations/Enemies/Normal/stage06.json",
         bossless(),                        "The map Assets.TiledFormations.Enemies.Normal.stage06 cannot be played. It is "
                                            "played on a boss stage"},
        // The menu background's.
        {"Assets/TiledFormations/Stars/starsShort.json",
         starless(),                        "The map Assets.TiledFormations.Stars.starsShort cannot be played. Its layer "
                                            "holds nothing to play."},
    };
    // clang-format on
    for (const auto& [file, content, line] : cases) {
        SCOPED_TRACE(file);
        // A new set of assets for each case keeps one damaged file from spoiling the next case.
        TestAssets damaged;
        damaged.replace(file, content);
        TestGame game{{.home = damaged.home()}};
        // The error has to come out of waitFor(), after the game has been constructed. A part of
        // the message is enough, as some of the lines above stop before its end.
        EXPECT_THAT([&] { game.waitFor("START"); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(line)));
        // The launch has to fail before a scene is entered.
        EXPECT_FALSE(game.engine.scenes.currentName());
        EXPECT_THAT(game.printedLines(), testing::IsEmpty());
    }
}

TEST(StartUp, CreditsAreGrantedOnceAndEverySeventhOpeningAsksForARating) {
    const TemporaryFolder documents;
    RatingSystem system;
    std::vector<int> prompted;
    // Fifteen openings take in two multiples of seven, 7 and 14. The folder and the system live
    // outside the loop and carry the counts on, while the game closes with each round.
    for (int opening = 1; opening <= 15; ++opening) {
        TestGame game{{.documentsFolder = documents.path(), .system = &system}};
        game.waitFor("START");
        if (game.shows("Please Rate")) {
            // Declines at opening 7 and agrees at 14, which shows that a refusal does not end the
            // questions and that the system's own pop-up follows consent alone.
            game.choose(prompted.empty() ? "No thanks, not now" : "Yes, let me rate it");
            prompted.push_back(opening);
        }
        // Ten from the first opening to the fifteenth: a second grant would raise the number.
        EXPECT_EQ(game.core.generalDataStore.getNumberOfCreditsAvailable(), 10);
    }
    EXPECT_EQ(prompted, (std::vector{7, 14}));
    EXPECT_EQ(system.popUps, 1);
}

TEST(StartUp, TheSeventhOpeningAsksForARatingThoughAnotherCopyCountsItsOwnMeanwhile) {
    // Counts an opening of its own while this copy starts its services, between its count and its question.
    struct AnotherCopy : ScriptedMessageNetwork {
        std::filesystem::path settings;

        void init(const std::string& key, const std::string& secret, const std::string& callbackUrl) override {
            ScriptedMessageNetwork::init(key, secret, callbackUrl);
            // By now this copy has counted the stored 6 up to 7 and saved it, and the next line
            // makes that 8.
            nlohmann::json stored = nlohmann::json::parse(std::ifstream{settings});
            stored["numberOfTimesAppOpened"] = stored["numberOfTimesAppOpened"].get<int>() + 1;
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the launch goes on.
            std::ofstream{settings} << stored;
        }
    };
    const TemporaryFolder documents;
    AnotherCopy anotherCopy;
    // Set before the game is built, because init() needs the path during the launch.
    anotherCopy.settings = documents.path() / "general.json";
    std::ofstream{anotherCopy.settings} << R"({"numberOfTimesAppOpened": 6, "creditsAvailable": 10})";

    TestGame game{{.documentsFolder = documents.path(), .messageNetwork = &anotherCopy}};
    game.waitFor("START");
    // The question goes by the 7 that this copy counted itself, although the file says 8 by then,
    // which is no multiple of seven.
    EXPECT_TRUE(game.shows("Please Rate"));
    EXPECT_EQ(game.core.generalDataStore.getNumberOfTimesAppOpened(), 8);
}

TEST(StartUp, WhateverIsStoredTheMainMenuLeadsIntoPlay) {
    // The first text cannot be parsed, the second has values of the wrong type and a LEVEL 09 that
    // cannot be continued, and the third has a good stage next to a spoiled count. One bad entry
    // must not cost the good ones, so the third case still continues its stage.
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
        // Closed at the end of the statement, and so written out before the game reads it.
        std::ofstream{documents.path() / "general.json"} << stored;
        TestGame game{{.documentsFolder = documents.path()}};
        game.goToMainMenu();
        // CONTINUE is expected where the stored stage can be used. In the other cases the player
        // gets into the training by START.
        game.choose(expected == TRAINING ? "START" : "CONTINUE");
        game.waitForPlay();
        EXPECT_EQ(game.game.displayDirector.currentStage(), expected);
    }
}

TEST(StartUp, ADebuggingBuildTellsTheDesignerWhatAStageHolds) {
    // The first argument leaves the options at their defaults, the second switches debugging on.
    TestGame game{{}, {.DEBUGGING = true}};
    game.startStage({"EASY", "LEVEL 01", "BOSS"});
    // Contains() lets a debugging build print other lines as well, whereas the first test of this
    // file expects none at all without the switch.
    EXPECT_THAT(game.printedLines(), testing::Contains(testing::EndsWith("Row 9990 from the top: spboss")));
    EXPECT_THAT(game.printedLines(), testing::Contains(testing::HasSubstr("Maxima: score 500, power bonus 203")));
}

} // namespace
} // namespace kelbrin::vorthane
