#include "Platform/Base/fatalError.h"
#include "Support/fullDisk.h"
#include "Support/testGame.h"

#include <gmock/gmock.h>

#include <fstream>

namespace kelbrin::vorthane {
namespace {

const StageKey STAGE_01{"EXTREME", "LEVEL 01", "STAGE 01"};

// A file in which each of the keys holds `value`.
std::string fileOf(std::initializer_list<const char*> keys, const std::string& value) {
    std::string text = R"({"numberOfTimesAppOpened": 2)";
    for (const char* key : keys) {
        text += ", \"" + std::string(key) + "\": " + value;
    }
    return text + '}';
}

TEST(StoredFiles, WhateverTheyHoldAStageCanBePickedPlayedAndItsScoreKept) {
    // Some of these are not JSON that can be decoded, which is told once of each file as it is put aside.
    const struct {
        std::string value;
        bool isDecodable;
    } cases[] = {
        {"99999999", true},
        {"1e999", false},
        {R"("~ \\")", true},
        {"\"\xff\xfe\xfd\"", false},
        {R"({"EXTREME-LEVEL 01-STAGE 01": 2147483648, "modeName": []})", true},
        {R"([7, {}, {"score": "9"}, {"score": 1e300}, {"score": 999999999999, "initials": 4, "timestamp": -1e99}])",
         true},
        {std::string(2'000, '[') + std::string(2'000, ']'), false},
    };
    for (const auto& [value, isDecodable] : cases) {
        SCOPED_TRACE(value.substr(0, 40));
        const TemporaryFolder documents;
        std::ofstream{documents.path() / "general.json"}
            << fileOf({"numberOfTimesAppRatingAsked", "graphicsSetting", "musicVolume", "soundEffectsVolume",
                       "lastInitials", "unlockStatuses", "stageToContinue", "starScores", "creditsAvailable"},
                      value);
        std::ofstream{documents.path() / "scores.json"} << fileOf({"", "EXTREME-LEVEL 01-STAGE 01"}, value);

        TestGame game{{.documentsFolder = documents.path()}};
        for (const char* choice : {"START", "EXTREME", "LEVEL 01", "STAGE 01", "LOCAL HIGH SCORES", "BACK", "START"}) {
            game.choose(choice);
        }
        game.waitForPlay();
        game.core.scoringSystem.add(77);
        game.destroyFleet();
        for (const char* choice : {"CONTINUE", "SAVE", "RETRY STAGE"}) {
            game.choose(choice);
        }
        game.waitForPlay();

        EXPECT_THAT(game.core.highScoreSystem.getHighScores(STAGE_01),
                    testing::Contains(testing::Field(&HighScore::score, 77)));
        const auto isPutAside = [&](const char* name) {
            return testing::StartsWith((documents.path() / name).string() + " is damaged: ");
        };
        if (isDecodable) {
            EXPECT_THAT(game.printedLines(), testing::IsEmpty());
        } else {
            EXPECT_THAT(game.printedLines(),
                        testing::ElementsAre(isPutAside("general.json"), isPutAside("scores.json")));
        }
    }
}

TEST(StoredFiles, SettingsThatCannotBeStoredEndTheGameFromInsideItsSequences) {
    const auto failsToWrite = testing::ThrowsMessage<FatalError>(testing::StartsWith("File creation failed. "));
    for (const bool duringStartUp : {true, false}) {
        TestGame game;
        if (!duringStartUp) {
            game.goToMainMenu();
        }
        const FullDisk fullDisk;
        EXPECT_THAT([&] { game.startStage(STAGE_01); }, failsToWrite);
    }
}

} // namespace
} // namespace kelbrin::vorthane
