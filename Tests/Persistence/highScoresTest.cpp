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

    std::string initialsInOrder() const { return initialsInOrder(stage); }

    std::string initialsInOrder(const StageKey& ofStage) const {
        std::string initials;
        for (const HighScore& entry : table.getHighScores(ofStage)) {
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

TEST_F(HighScoresTest, AFileGrownFarBeyondTheTableKeepsTheBestTenOfEachStageAndPutsTheRestAside) {
    // Several megabytes, far more than the table of every stage takes.
    constexpr int ENTRIES = 100'000;
    std::string list = R"({"score": 1e9, "initials": "BIG", "ballast": ")" + std::string(2'000'000, 'x') + R"("}, "x")";
    for (int entry = 0; entry < ENTRIES; ++entry) {
        list += fmt::format(R"(, {{"score": {}, "initials": "{}"}})", entry, entry < ENTRIES - 10 ? "AAA" : "TOP");
    }
    const std::string text =
        R"({"note": "not the game's", "NOT A STAGE": [{"score": 5}], ")" + stage.text() + R"(": [)" + list + "]}";
    plant(FILE_NAME, text);
    table.prepare();

    EXPECT_EQ(initialsInOrder(), "TOP TOP TOP TOP TOP TOP TOP TOP TOP TOP ");
    EXPECT_EQ(table.getHighScores(stage).back().score, ENTRIES - 10);
    table.addHighScore(stage, 1, "AAA");
    const Json kept = jsonOf(FILE_NAME);
    EXPECT_EQ(kept[stage.text()].size(), 10);
    EXPECT_EQ(kept.size(), 1);
    EXPECT_TRUE(textOf("scores.json.corrupt") == text);
    EXPECT_EQ(printedLines().at(0),
              putAsideLine(FILE_NAME, "scores.json.corrupt",
                           fmt::format("holds {} bytes, far more than the game keeps in it", text.size()),
                           "The game's own part of it stays in force"));
}

TEST_F(HighScoresTest, ADamagedFileKeepsWhatStandsWholeButAnEmptyListIsNotDamage) {
    const std::string entry = R"({"score": 5, "initials": "OLD", "timestamp": 1})";
    const std::string damaged = R"({")" + stage.text() + R"(": [)" + entry + R"(], "EASY)";
    for (const auto& [text, aside] : {std::pair{std::string("[]"), std::string()}, {damaged, damaged}}) {
        plant(FILE_NAME, text);
        table.prepare();
        EXPECT_EQ(textOf("scores.json.corrupt"), aside);
    }
    EXPECT_EQ(initialsInOrder(), "OLD ");
    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({")" + stage.text() + R"(": [)" + entry + "]}"));
    EXPECT_THAT(printedLines(),
                ElementsAre(putAsideLine(FILE_NAME, "scores.json.corrupt",
                                         fmt::format("is damaged: it ends too soon, after byte {}", damaged.size()),
                                         "What could be read of it stays in force")));
}

TEST_F(HighScoresTest, DamageCostsOnlyTheEntryThatItIsIn) {
    const StageKey later{"EASY", "LEVEL 01", "STAGE 02"};
    const std::string one = R"({"score":5,"initials":"ONE","timestamp":1})";
    const std::string two = R"({"score":7,"initials":"TWO","timestamp":2})";
    const std::string first = '"' + stage.text() + R"(":[)" + one + ',' + two + ']';
    const std::string second = '"' + later.text() + R"(":[)" + two + ']';
    const std::string whole = '{' + first + ',' + second + '}';
    const auto replaced = [](std::string text, std::string_view what, std::string_view with) {
        return text.replace(text.find(what), what.size(), with);
    };
    const struct {
        std::string text;
        const char* firstKept;
        const char* secondKept;
        std::string trouble;
    } cases[] = {
        {replaced(whole, "],", "]."), "TWO ONE ", "TWO ", "it is not JSON from byte 114 on"},
        {replaced(whole, "},{", "}.{"), "TWO ONE ", "TWO ", "it is not JSON from byte 70 on"},
        {replaced(whole, "},{", "}, /* the best */ {"), "TWO ONE ", "TWO ", "it is not JSON from byte 72 on"},
        // Of an entry cut short, its score stands whole.
        {whole.substr(0, whole.size() - 20), "TWO ONE ", "--- ",
         fmt::format("it ends too soon, after byte {}", whole.size() - 20)},
        {'{' + first + ',' + '"' + stage.text() + R"(":[{"score":9,"initials":"NEW","timestamp":3}]})", "NEW TWO ONE ",
         "", "it holds the key \"EASY-LEVEL 01-STAGE 01\" twice"},
        // A comment cannot hide nesting, and a lost quote leaves the entries after it.
        {replaced(whole, "},{", "}, // \"\n" + std::string(100'000, '[') + std::string(100'000, ']') + ",{"),
         "TWO ONE ", "TWO ", "it is not JSON from byte 72 on"},
        // Of an entry whose initials lost a quote, the score stands whole.
        {replaced(whole, "\"ONE\"", "\"ONE"), "TWO --- ", "TWO ", "it is not JSON from byte 56 on"},
        {replaced(whole, "{", "x{"), "TWO ONE ", "TWO ", "it is not JSON from byte 1 on"},
    };
    for (const auto& [text, firstKept, secondKept, trouble] : cases) {
        SCOPED_TRACE(text);
        std::filesystem::remove(pathOf("scores.json.corrupt"));
        plant(FILE_NAME, text);
        table.prepare();
        EXPECT_EQ(initialsInOrder(), firstKept);
        EXPECT_EQ(initialsInOrder(later), secondKept);
        EXPECT_EQ(textOf("scores.json.corrupt"), text);
        ASSERT_FALSE(printedLines().empty());
        EXPECT_EQ(printedLines().back(), putAsideLine(FILE_NAME, "scores.json.corrupt", "is damaged: " + trouble,
                                                      "What could be read of it stays in force"));
        // And what stays is written back whole.
        EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), std::string_view(firstKept).size() / 4);
    }
}

TEST_F(HighScoresTest, ResetClearsADamagedOrOverLargeFileAndKeepsTheWholeOfItAside) {
    const std::string entry = R"({"score": 5, "initials": "OLD", "timestamp": 1})";
    std::string large = R"({")" + stage.text() + R"(": [)" + entry;
    while (large.size() <= StoredFile::LARGEST_FILE_KEPT_WHOLE) {
        large += ", " + entry;
    }
    large += "]}";
    const std::string damaged = R"({")" + stage.text() + R"(": [)" + entry + R"(], "EASY)";
    int asides = 0;
    for (const std::string& text : {damaged, large}) {
        table.prepare();
        plant(FILE_NAME, text);
        table.reset();
        EXPECT_EQ(initialsInOrder(), "");
        EXPECT_EQ(textOf(FILE_NAME), "{}");
        const std::string asideName = "scores.json.corrupt" + (asides++ == 0 ? std::string() : ".1");
        EXPECT_TRUE(textOf(asideName) == text);
        ASSERT_FALSE(printedLines().empty());
        EXPECT_THAT(printedLines().back(),
                    AllOf(HasSubstr(". It is cleared, and the whole of it is kept as "), EndsWith(asideName + '.')));

        HighScoreSystem nextRun(engine.documents, engine.services.system, engine.console, core.gameStructure,
                                core.dummyAnalytics);
        nextRun.prepare();
        EXPECT_THAT(nextRun.getHighScores(stage), IsEmpty());
    }

    // The scores file alone deletes its file, and keeps the scores in memory.
    ScoresFile file(engine.documents, engine.services.system, engine.console, {.filename = FILE_NAME});
    file.add({{"level", "one"}, {"score", 5}});
    plant(FILE_NAME, damaged);
    file.clearAll();
    EXPECT_FALSE(std::filesystem::exists(pathOf(FILE_NAME)));
    EXPECT_TRUE(textOf("scores.json.corrupt.2") == damaged);
    EXPECT_EQ(file.localScores({{"level", "one"}}).size(), 1);
}

TEST_F(HighScoresTest, AFailedWriteIsPrintedAndPlayGoesOnWithTheScoresThatItCouldNotSave) {
    fillWith({5});
    const std::string before = textOf(FILE_NAME);
    {
        const FullDisk fullDisk;
        table.addHighScore(stage, 6, "NEW");
    }
    HighScoreSystem impatient(impatientDocuments, engine.services.system, engine.console, core.gameStructure,
                              core.dummyAnalytics);
    {
        const AnotherCopysTurn otherCopy{engine.documents.folder()};
        impatient.addHighScore(stage, 7, "OUT");
    }

    EXPECT_THAT(
        printedLines(),
        ElementsAre(StrEq("The high scores could not be saved to " + pathOf(FILE_NAME).string() + ": File too large."),
                    StrEq("The high scores could not be saved to " + pathOf(FILE_NAME).string() +
                          ": another program has kept its folder for longer than 50 ms.")));
    EXPECT_EQ(initialsInOrder(), "NEW AAA ");
    EXPECT_EQ(textOf(FILE_NAME), before);

    // Each copy's score that could not be saved goes with its next save.
    table.addHighScore(stage, 1, "LOW");
    impatient.addHighScore(stage, 2, "TWO");
    table.prepare();
    EXPECT_EQ(initialsInOrder(), "OUT NEW AAA TWO LOW ");
}

TEST_F(HighScoresTest, AnotherCopyThatKeepsTheFolderAtTheStartStillLeavesTheTableRead) {
    fillWith({5});
    HighScoreSystem impatient(impatientDocuments, engine.services.system, engine.console, core.gameStructure,
                              core.dummyAnalytics);
    {
        const AnotherCopysTurn otherCopy{engine.documents.folder()};
        impatient.prepare();
    }
    const std::string patience =
        pathOf(FILE_NAME).string() + ": another program has kept its folder for longer than 50 ms.";
    EXPECT_THAT(printedLines(), ElementsAre("The high scores could not be read in turn from " + patience,
                                            "The high scores could not be saved to " + patience));
    EXPECT_EQ(impatient.getHighScores(stage).size(), 1);
}

TEST_F(HighScoresTest, WhatAnotherCopyOfTheGameAddedIsKeptByTheNextAddition) {
    fillWith({5});
    HighScoreSystem otherCopy(engine.documents, engine.services.system, engine.console, core.gameStructure,
                              core.dummyAnalytics);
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
