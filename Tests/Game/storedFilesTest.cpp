/*
 * Plays whole games on stored files that hold bad values, and then on a disk that takes no more.
 * The first test writes one bad value under many keys of both files, starts a game in that folder,
 * plays a stage, saves a score and compares the printed lines with the expected troubles. The
 * second lets the settings fail to be written and expects the error to surface in the call that
 * drives the game.
 */
#include "Platform/Base/fatalError.h"
#include "Support/fullDisk.h"
#include "Support/testGame.h"

#include <gmock/gmock.h>

#include <fstream>
#include <span>

namespace kelbrin::vorthane {
namespace {

const StageKey STAGE_01{"EXTREME", "LEVEL 01", "STAGE 01"};

// A file in which each of the keys holds `value`.
std::string fileOf(std::initializer_list<const char*> keys, const std::string& value) {
    // `value` goes in as raw JSON, so a string must bring its own quotes. The pair written here
    // lets each key after it begin with a comma.
    std::string text = R"({"numberOfTimesAppOpened": 2)";
    for (const char* key : keys) {
        text += ", \"" + std::string(key) + "\": " + value;
    }
    return text + '}';
}

TEST(StoredFiles, WhateverTheyHoldAStageCanBePickedPlayedAndItsScoreKept) {
    // Some of these are not JSON that can be decoded, as a number past the largest that the decoder holds, which is
    // told once of each file as it is put aside. Entries that the table cannot count are passed over without a word.
    const std::string damaged[] = {"general.json is damaged: ", "scores.json is damaged: "};
    // `troubles` is a view into `damaged`, which has to outlive the cases. An empty one means that
    // nothing at all may be printed.
    const struct {
        std::string value;
        std::span<const std::string> troubles;
    } cases[] = {
        {"99999999", {}},
        {"1e999", damaged},
        {R"("~ \\")", {}},
        {"\"\xff\xfe\xfd\"", damaged},
        {R"({"EXTREME-LEVEL 01-STAGE 01": 2147483648, "modeName": []})", {}},
        {R"([7, {}, {"score": "9"}, {"score": 1e300}, {"score": 999999999999, "initials": 4, "timestamp": -1e99}])",
         {}},
        {std::string(2'000, '[') + std::string(2'000, ']'), damaged},
    };
    for (const auto& [value, troubles] : cases) {
        SCOPED_TRACE(value.substr(0, 40));
        const TemporaryFolder documents;
        // The unnamed stream closes at the end of its statement, so the file is complete before
        // the game below opens the folder.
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

        // Contains, because entries taken from the file may stand beside the new score.
        EXPECT_THAT(game.core.highScoreSystem.getHighScores(STAGE_01),
                    testing::Contains(testing::Field(&HighScore::score, 77)));
        // Joining the folder and the trouble gives the full path followed by the message. What
        // comes after the colon is left open, but the order is not: general.json comes before
        // scores.json.
        std::vector<testing::Matcher<const std::string&>> isEachTrouble;
        for (const std::string& trouble : troubles) {
            isEachTrouble.push_back(testing::StartsWith((documents.path() / trouble).string()));
        }
        EXPECT_THAT(game.printedLines(), testing::ElementsAreArray(isEachTrouble));
    }
}

TEST(StoredFiles, SettingsThatCannotBeStoredEndTheGameFromInsideItsSequences) {
    const auto failsToWrite = testing::ThrowsMessage<FatalError>(testing::StartsWith("File creation failed. "));
    for (const bool duringStartUp : {true, false}) {
        TestGame game;
        if (!duringStartUp) {
            game.goToMainMenu();
        }
        // Declared after the game, so the disk is released before the game is torn down in each
        // round.
        const FullDisk fullDisk;
        EXPECT_THAT([&] { game.startStage(STAGE_01); }, failsToWrite);
    }
}

} // namespace
} // namespace kelbrin::vorthane
