#include "Persistence/storedFileFixture.h"
#include "Platform/Base/fatalError.h"
#include "Platform/Files/json.h"

#include <fmt/format.h>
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
    const StageKey boss{"EASY", "LEVEL 01", "BOSS"};
    // As the game writes them.
    const auto entry = [](const StageKey& stage, int score, const char* initials, int timestamp) {
        return fmt::format(R"({{"initials":"{}","level":"{}","mode":"{}","score":{},"stage":"{}","timestamp":{}}})",
                           initials, stage.levelName, stage.modeName, score, stage.stageName, timestamp);
    };
    const std::string whole =
        fmt::format(R"({{"{}":[{}],"{}":[{},{},{}],"{}":[{}]}})", boss.text(), entry(boss, 900, "BOS", 10),
                    stage.text(), entry(stage, 700, "ONE", 11), entry(stage, 500, "TWO", 12),
                    entry(stage, 300, "SIX", 13), later.text(), entry(later, 800, "LAT", 14));
    // The nth time that `what` stands in the text, from 0.
    const auto replaced = [&](std::string_view what, std::string_view with, int nth = 0) {
        std::string text = whole;
        std::size_t at = text.find(what);
        while (nth-- > 0) {
            at = text.find(what, at + 1);
        }
        return text.replace(at, what.size(), with);
    };
    const std::string deepList = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        std::string text;
        const char* bossKept;
        const char* stageKept;
        const char* laterKept;
    } cases[] = {
        // Brackets at the first byte, in a score entry, and before a key.
        {replaced("{", "["), "BOS ", "ONE TWO SIX ", "LAT "},
        {replaced("{", "]"), "BOS ", "ONE TWO SIX ", "LAT "},
        {replaced(R"([{"initials")", R"([{]initials")"), "", "ONE TWO SIX ", "LAT "},
        // An entry that stands whole stays, though it may have lost a field.
        {replaced(R"("timestamp":11)", R"("time]tamp":11)"), "BOS ", "ONE TWO SIX ", "LAT "},
        {replaced(R"("timestamp":11)", R"("timestamp"{11)"), "BOS ", "TWO SIX ", "LAT "},
        {replaced(R"("initials":"TWO")", R"("initials":[TWO")"), "BOS ", "ONE SIX ", "LAT "},
        {replaced(R"(,{"initials":"TWO")", R"(,}"initials":"TWO")"), "BOS ", "ONE SIX ", "LAT "},
        {replaced(R"(,{"initials":"TWO")", R"(,{{initials":"TWO")"), "BOS ", "ONE SIX ", "LAT "},
        {replaced(R"(],")", R"(]{")", 1), "BOS ", "ONE TWO SIX ", "LAT "},
        // The bracket that closes a list is the last entry's.
        {replaced(R"(],")", R"(}}")", 1), "BOS ", "ONE TWO ", "LAT "},
        {replaced(R"(],")", R"([,")", 1), "BOS ", "ONE TWO ", "LAT "},
        // Between entries and after the file.
        {replaced("},{", "}.{"), "BOS ", "TWO SIX ", "LAT "},
        {replaced("},{", "},,{"), "BOS ", "ONE TWO SIX ", "LAT "},
        {replaced("},{", "}, /* the best */ {"), "BOS ", "ONE TWO SIX ", "LAT "},
        {replaced("},{", "}, // \"\n" + deepList + ",{"), "BOS ", "ONE TWO SIX ", "LAT "},
        {whole + std::string(4096, '\0'), "BOS ", "ONE TWO SIX ", "LAT "},
        {whole + "x", "BOS ", "ONE TWO SIX ", "LAT "},
        // Cut short: an entry that does not stand whole goes, and what stands before it stays.
        {whole.substr(0, whole.size() - 20), "BOS ", "ONE TWO SIX ", ""},
        {whole.substr(0, whole.find("SIX")), "BOS ", "ONE TWO ", ""},
        // A stage given twice keeps the entries of both copies.
        {replaced("{", fmt::format(R"({{"{}":[{}],)", stage.text(), entry(stage, 600, "NEW", 20))), "BOS ",
         "ONE NEW TWO SIX ", "LAT "},
    };
    for (const auto& [text, bossKept, stageKept, laterKept] : cases) {
        SCOPED_TRACE(text.substr(0, 200));
        std::filesystem::remove(pathOf("scores.json.corrupt"));
        plant(FILE_NAME, text);
        table.prepare();
        EXPECT_EQ(initialsInOrder(boss), bossKept);
        EXPECT_EQ(initialsInOrder(), stageKept);
        EXPECT_EQ(initialsInOrder(later), laterKept);
        if (decodeJson(text).is_discarded()) {
            EXPECT_TRUE(textOf("scores.json.corrupt") == text);
        }
        // And what stays is written back whole.
        EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), std::string_view(stageKept).size() / 4);
    }
}

TEST_F(HighScoresTest, EveryByteOfAFileTurnedIntoAnotherCostsAtMostTheEntryThatHoldsIt) {
    const StageKey stages[] = {{"EASY", "LEVEL 01", "BOSS"}, stage, {"EASY", "LEVEL 01", "STAGE 02"}};
    const auto entry = [](const StageKey& stage, int score, const char* initials, int timestamp) {
        return fmt::format(R"({{"initials":"{}","level":"{}","mode":"{}","score":{},"stage":"{}","timestamp":{}}})",
                           initials, stage.levelName, stage.modeName, score, stage.stageName, timestamp);
    };
    const std::string whole =
        fmt::format(R"({{"{}":[{}],"{}":[{},{}],"{}":[{}]}})", stages[0].text(), entry(stages[0], 900, "BOS", 10),
                    stages[1].text(), entry(stages[1], 700, "ONE", 11), entry(stages[1], 500, "TWO", 12),
                    stages[2].text(), entry(stages[2], 800, "LAT", 14));
    // Each entry, with where it stands and where the list of its stage stands, its comma or bracket included.
    struct Entry {
        const StageKey* stage;
        HighScore score;
        Bytes bytes;
        Bytes outerBytes;
    };
    std::vector<Entry> entries;
    for (const StageKey& each : stages) {
        const std::size_t listStart = whole.find('"' + each.text() + "\":");
        const std::size_t listAt = listStart + each.text().size() + 3;
        const std::size_t listEnd = listAt + *endOfValueBefore(whole.substr(listAt), {.closing = '}'});
        for (std::size_t at = listAt + 1; at < listEnd;) {
            Json value;
            const std::size_t end = at + *decodeValueBefore(whole.substr(at), {.closing = ']'}, value);
            entries.push_back(
                {&each, {value["initials"], value["score"], value["timestamp"]}, {at, end}, {listStart, listEnd}});
            at = end + 1;
        }
    }
    const auto isKept = [](const std::vector<HighScore>& kept, const HighScore& score) {
        return std::ranges::any_of(kept, [&](const HighScore& each) {
            return each.initials == score.initials && each.score == score.score && each.timestamp == score.timestamp;
        });
    };

    damageEachByte(FILE_NAME, whole, entries, [&](const std::string& text, const auto& mayGo) {
        table.prepare();
        for (const Entry& each : entries) {
            if (!mayGo(each)) {
                EXPECT_TRUE(isKept(table.getHighScores(*each.stage), each.score))
                    << each.score.initials << " of " << text;
            }
        }
    });
}

TEST_F(HighScoresTest, ADamagedFileIsPutAsideWithOneLine) {
    const std::string entry = R"({"score":5,"initials":"ONE","timestamp":1})";
    const struct {
        std::string text;
        std::string trouble;
    } cases[] = {
        {'{' + fmt::format(R"("{0}":[{1}],"{0}":[{1}])", stage.text(), entry) + '}',
         R"(it gives "EASY-LEVEL 01-STAGE 01" 2 times)"},
        {'{' + fmt::format(R"("{}":[{}].)", stage.text(), entry) + '}', "it is not JSON from byte 71 on"},
    };
    for (const auto& [text, trouble] : cases) {
        std::filesystem::remove(pathOf("scores.json.corrupt"));
        plant(FILE_NAME, text);
        const std::size_t linesBefore = printedLines().size();
        table.prepare();
        EXPECT_EQ(initialsInOrder(), "ONE ");
        ASSERT_EQ(printedLines().size(), linesBefore + 1);
        EXPECT_EQ(printedLines().back(), putAsideLine(FILE_NAME, "scores.json.corrupt", "is damaged: " + trouble,
                                                      "What could be read of it stays in force"));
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
        fillWith({5});
        ASSERT_TRUE(awaitSecondName(engine.documents, FILE_NAME, textOf(FILE_NAME)));
        plant(FILE_NAME, text);
        table.reset();
        EXPECT_EQ(initialsInOrder(), "");
        EXPECT_EQ(textOf(FILE_NAME), "{}");
        // Nothing cleared comes back after a power cut either.
        EXPECT_TRUE(awaitSecondName(engine.documents, FILE_NAME, "{}"));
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

    // The scores file alone deletes its file and the copy last flushed, and keeps the scores in memory.
    ScoresFile file(engine.documents, engine.services.system, engine.console, {.filename = FILE_NAME});
    file.add({{"level", "one"}, {"score", 5}});
    file.save();
    ASSERT_TRUE(awaitSecondName(engine.documents, FILE_NAME, textOf(FILE_NAME)));
    ASSERT_TRUE(std::filesystem::exists(pathOf(Documents::flushedNameOf(FILE_NAME))));
    plant(FILE_NAME, damaged);
    file.clearAll();
    EXPECT_FALSE(std::filesystem::exists(pathOf(FILE_NAME)));
    EXPECT_FALSE(std::filesystem::exists(pathOf(Documents::flushedNameOf(FILE_NAME))));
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
    // A file that stands whole is read without a turn.
    EXPECT_THAT(printedLines(), ElementsAre("The high scores could not be saved to " + patience));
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
