#include "Persistence/storedFileFixture.h"
#include "Platform/Base/fatalError.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using namespace testing;

constexpr char FILE_NAME[] = "scores.json";

struct HighScoresTest : StoredFileFixture {
    HighScoreSystem& table = core.highScoreSystem;

    void fillWith(const std::vector<double>& scores) {
        table.reset();
        for (const double score : scores) {
            table.addHighScore(stage, score, "AAA");
        }
    }

    std::string initialsInOrder() const {
        std::string initials;
        for (const HighScore& entry : table.getHighScores(stage)) {
            initials += entry.initials + ' ';
        }
        return initials;
    }
};

TEST_F(HighScoresTest, AScoreRanksAfterThoseThatEqualIt) {
    const std::vector<double> full = {1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600, 500};
    const struct {
        std::vector<double> held;
        double score;
        int rank;
        const char* ordinal;
    } cases[] = {{{}, 1, 1, "1st"},
                 {{}, 0.5, 0, ""},
                 {{9}, 9, 2, "2nd"},
                 {{9, 8}, 7, 3, "3rd"},
                 {{700, 300, 900, 700}, 700, 4, "4th"},
                 {std::vector(9, 200.0), 50, 10, "10th"},
                 {full, 500, 0, ""},
                 {full, 501, 10, "10th"}};
    for (const auto& [held, score, rank, ordinal] : cases) {
        fillWith(held);
        EXPECT_THAT(table.calculateWouldBeHighScoreRank(stage, score), FieldsAre(rank, ordinal)) << score;
    }
}

TEST_F(HighScoresTest, KeepsTheBestTenOfEachStageInTheFile) {
    fillWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    table.addHighScore(stage, 9, "NEW");
    table.addHighScore({"NORMAL", "LEVEL 02", "BOSS"}, 812.5, "BOB");
    table.prepare();

    EXPECT_EQ(initialsInOrder(), "AAA AAA NEW AAA AAA AAA AAA AAA AAA AAA ");
    EXPECT_EQ(table.getHighScores(stage).back().score, 2);
    EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), 10);
    Json entry = jsonOf(FILE_NAME)["NORMAL-LEVEL 02-BOSS"][0];
    EXPECT_NEAR(entry["timestamp"].get<double>(), engine.services.system.calendarTime(), 600);
    entry.erase("timestamp");
    EXPECT_EQ(
        entry,
        Json::parse(R"({"mode": "NORMAL", "level": "LEVEL 02", "stage": "BOSS", "score": 812.5, "initials": "BOB"})"));

    table.reset();
    EXPECT_EQ(initialsInOrder(), "");
    EXPECT_EQ(textOf(FILE_NAME), "{}");
}

TEST_F(HighScoresTest, UnusableEntriesAreSkippedAndUnknownKeysSurvive) {
    plant(FILE_NAME, R"({"note": "kept", "EASY-LEVEL 01-BOSS": 7, "EASY-LEVEL 01-STAGE 01": [
        {"score": 5, "initials": "NEW", "timestamp": 200}, {"score": 5, "initials": "OLD", "timestamp": 100},
        {"initials": "NIL"}, {"score": "9", "initials": "TXT"}, {"score": 1e300, "initials": "BIG"}, 3, [],
        {"score": 6, "initials": 1, "timestamp": "never"}]})");
    table.prepare();
    EXPECT_EQ(initialsInOrder(), "--- OLD NEW ");

    const StageKey boss{"EASY", "LEVEL 01", "BOSS"};
    table.addHighScore(boss, 1, "AAA");
    EXPECT_EQ(table.getHighScores(boss).size(), 1);
    EXPECT_EQ(jsonOf(FILE_NAME)["note"], "kept");
}

TEST_F(HighScoresTest, AListOfAnyLengthKeepsItsBestTenWhateverElseItHolds) {
    // Several megabytes, far more than any one value that a stored file may otherwise hold.
    constexpr int ENTRIES = 100'000;
    std::string list = R"({"score": 1e9, "initials": "BIG", "ballast": ")" + std::string(2'000'000, 'x') + R"("}, "x")";
    for (int entry = 0; entry < ENTRIES; ++entry) {
        list += fmt::format(R"(, {{"score": {}, "initials": "{}"}})", entry, entry < ENTRIES - 10 ? "AAA" : "TOP");
    }
    plant(FILE_NAME, R"({"note": "kept", ")" + stage.text() + R"(": [)" + list + "]}");
    table.prepare();

    EXPECT_EQ(initialsInOrder(), "TOP TOP TOP TOP TOP TOP TOP TOP TOP TOP ");
    EXPECT_EQ(table.getHighScores(stage).back().score, ENTRIES - 10);
    table.addHighScore(stage, 1, "AAA");
    EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), 10);
    EXPECT_EQ(jsonOf(FILE_NAME)["note"], "kept");
}

TEST_F(HighScoresTest, ADamagedFileIsPutAsideButAnEmptyListIsNotDamage) {
    for (const auto& [text, aside] : {std::pair{"[]", ""}, {"{\"EASY", "{\"EASY"}}) {
        plant(FILE_NAME, text);
        table.prepare();
        EXPECT_EQ(textOf(FILE_NAME), "{}");
        EXPECT_EQ(textOf("scores.json.corrupt"), aside);
    }
}

TEST_F(HighScoresTest, AFailedWriteIsPrintedAndPlayGoesOnWithTheScoresThatItCouldNotSave) {
    fillWith({5});
    const std::string before = textOf(FILE_NAME);
    {
        const FullDisk fullDisk;
        table.addHighScore(stage, 6, "NEW");
    }
    Documents otherCopy{engine.documents.folder()};
    Documents::Failure failure;
    auto held = otherCopy.lock(FILE_NAME, std::chrono::milliseconds{0}, failure);
    table.addHighScore(stage, 7, "OUT");

    EXPECT_THAT(printedLines(), ElementsAre(StrEq("The high scores could not be saved to " +
                                                  pathOf(FILE_NAME).string() + ": File too large."),
                                            StrEq("File creation failed. " + pathOf(FILE_NAME).string() +
                                                  ".lock: held by another program for longer than 5 s")));
    EXPECT_EQ(initialsInOrder(), "OUT NEW AAA ");
    EXPECT_EQ(textOf(FILE_NAME), before);

    held.reset();
    table.addHighScore(stage, 1, "LOW");
    EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), 4);
}

TEST_F(HighScoresTest, WhatAnotherCopyOfTheGameAddedIsKeptByTheNextAddition) {
    fillWith({5});
    HighScoreSystem otherCopy(engine.documents, engine.services.system, engine.console, core.dummyAnalytics);
    otherCopy.prepare();
    otherCopy.addHighScore(stage, 7, "OTH");
    table.addHighScore(stage, 6, "NEW");

    EXPECT_EQ(initialsInOrder(), "OTH NEW AAA ");
    EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), 3);
}

TEST_F(HighScoresTest, AScoresFileKeysItsListsByTheFieldsItIsGiven) {
    ScoresFile file(engine.documents, engine.services.system, engine.console, {.filename = "other.json"});
    EXPECT_TRUE(file.add({{"level", 1}, {"score", 5}}));
    EXPECT_FALSE(file.add({{"level", 1}, {"score", 5}}));
    EXPECT_TRUE(file.add({{"level", "two"}, {"score", 1}}));
    EXPECT_THAT([&] { file.add({{"level", 1}}); }, ThrowsMessage<FatalError>(StrEq("'score' is a required field")));

    file.clear({{"level", "two"}});
    EXPECT_EQ(file.localScores({})["1"].size(), 2);
    EXPECT_EQ(file.localScores({{"level", "two"}}).size(), 0);
    // Noon of 15 June 2020, which is that day or the next in any time zone.
    EXPECT_THAT(ScoresFile::formatTimestamp(1'592'222'400), MatchesRegex("06/1[56]/20 [0-9]{2}:[0-9]{2}"));
}

} // namespace
} // namespace kelbrin::vorthane
