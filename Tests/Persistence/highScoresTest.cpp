/*
 * Drives the high score table, and the ScoresFile class directly in places, through a real folder:
 * a test plants or grows a JSON file, calls prepare(), addHighScore() or reset(), then compares
 * the table in memory, the text on disk, the copy put aside and the lines printed. The file holds
 * one list of entries per stage, under the stage's text. Further tables on the same folder act as
 * other copies of the game or as its next run. prepare() takes up a planted file, so it comes
 * between plant() and the checks on the table, after removeSecondName() where a flushed copy could
 * stand in.
 */
#include "Persistence/storedFileFixture.h"
#include "Platform/Base/fatalError.h"
#include "Platform/Files/json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using namespace testing;

constexpr char FILE_NAME[] = "scores.json";

// The table is the fixture's own system, held by reference. Its scores, the files and the printed
// lines last for a whole test, which is why tests that loop over cases reset, remove or count what
// the case before left.
struct HighScoresTest : StoredFileFixture {
    HighScoreSystem& table = core.highScoreSystem;

    // Starts from an empty table, so the scores of the case before cannot count towards a rank.
    // The same initials on all of them let a test spot an entry that it adds later.
    void fillWith(const std::vector<double>& scores) {
        table.reset();
        for (const double score : scores) {
            table.addHighScore(stage, score, "AAA");
        }
    }

    // As the game writes it.
    static std::string entry(const StageKey& stage, double score, const char* initials, std::int64_t timestamp) {
        // The text has its fields in alphabetical order, no spaces, and a double with its decimal
        // part: 700 becomes "score":700.0. The tests that edit this text by searching for pieces
        // of it depend on exactly that form.
        return Json{{"mode", stage.modeName}, {"level", stage.levelName}, {"stage", stage.stageName},
                    {"score", score},         {"initials", initials},     {"timestamp", timestamp}}
            .dump();
    }

    std::string initialsInOrder() const { return initialsInOrder(stage); }

    // A space follows every set of initials, the last included, so two entries give "OLD NEW " and
    // none gives an empty string. With three letters an entry takes four characters, and a later
    // test counts entries by that.
    std::string initialsInOrder(const StageKey& ofStage) const {
        std::string initials;
        for (const HighScore& entry : table.getHighScores(ofStage)) {
            initials += entry.initials + ' ';
        }
        return initials;
    }
};

// Ranks count from 1, and 0 with an empty ordinal means no place in the table. A tie goes behind:
// with 900, 700, 700 and 300 held, another 700 comes after three scores and is 4th. In the full
// table 500 would be 11th and gets 0, while 501 passes the last score and is 10th. An empty table
// takes a 1 but turns 0.5 away.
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

// The second 9 goes in behind the first, so NEW is third. That makes eleven scores, and the
// lowest, 1, drops out, which leaves 2 as the last.
TEST_F(HighScoresTest, KeepsTheBestTenOfEachStageInTheFile) {
    fillWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    table.addHighScore(stage, 9, "NEW");
    table.addHighScore({"NORMAL", "LEVEL 02", "BOSS"}, 812.5, "BOB");
    // Reads the file again, so the checks below hold for what was stored and not just for what was
    // in memory.
    table.prepare();

    EXPECT_EQ(initialsInOrder(), "AAA AAA NEW AAA AAA AAA AAA AAA AAA AAA ");
    EXPECT_EQ(table.getHighScores(stage).back().score, 2);
    EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), 10);
    Json entry = jsonOf(FILE_NAME)["NORMAL-LEVEL 02-BOSS"][0];
    // The moment of saving is not known exactly, so the timestamp may be off by 600. It is then
    // taken out, which lets the other five fields be compared exactly.
    EXPECT_NEAR(entry["timestamp"].get<double>(), engine.services.system.calendarTime(), 600);
    entry.erase("timestamp");
    EXPECT_EQ(
        entry,
        Json::parse(R"({"mode": "NORMAL", "level": "LEVEL 02", "stage": "BOSS", "score": 812.5, "initials": "BOB"})"));

    // A reset leaves a file that holds an empty object, not a missing file.
    table.reset();
    EXPECT_EQ(initialsInOrder(), "");
    EXPECT_EQ(textOf(FILE_NAME), "{}");
}

TEST_F(HighScoresTest, OnlyWholeEntriesCountAndAWholeFileIsWrittenBackAsItWasRead) {
    const StageKey later{"EASY", "LEVEL 01", "STAGE 02"};
    const std::string whole = entry(stage, 5, "OLD", 100);
    // Each of these lacks a field, or has one of another kind, or is listed under another stage than its own.
    const auto without = [&](const char* field) {
        // A 9 outranks the two usable scores of 5, so an entry that slipped through would stand
        // first in the table and push the rank of a 6 down from 1.
        Json partial = Json::parse(entry(stage, 9, "BAD", 100));
        partial.erase(field);
        return partial.dump();
    };
    const std::string unusable[] = {
        without("initials"),
        without("score"),
        without("timestamp"),
        without("mode"),
        without("level"),
        without("stage"),
        entry(later, 9, "BAD", 100),
        entry(stage, 9, "BADS", 100),
        R"({"initials":"BAD","level":"LEVEL 01","mode":"EASY","score":9,"stage":"STAGE 01","timestamp":100.5})",
        entry(stage, 1e300, "BAD", 100),
        entry(stage, -9, "BAD", 100),
        R"({"initials":"BAD","level":1,"mode":"EASY","score":9,"stage":"STAGE 01","timestamp":100})",
        R"({"initials":"BAD","level":"LEVEL 01","mode":"EASY","score":"9","stage":"STAGE 01","timestamp":100})",
        R"({"initials":"BAD","level":"LEVEL 01","mode":"EASY","score":9,"stage":"STAGE 01","timestamp":"never"})",
        "3",
        "[]",
    };
    // NEW comes first in the list but has the later timestamp, 200 against 100. Of two equal
    // scores the earlier one ranks first, hence "OLD NEW " whatever the order in the file.
    std::string list = entry(stage, 5, "NEW", 200) + ',' + whole;
    for (const std::string& each : unusable) {
        list += ',' + each;
    }
    // Doubled braces are how format writes a single one. The boss stage holds the number 7 where a
    // list belongs, and "note" and "otherApp" are keys that the game does not use.
    const std::string text = fmt::format(
        R"({{"note": "kept", "otherApp": [1, 2, 3], "EASY-LEVEL 01-BOSS": 7, "{}": [{}]}})", stage.text(), list);
    plant(FILE_NAME, text);
    table.prepare();
    EXPECT_EQ(initialsInOrder(), "OLD NEW ");
    EXPECT_EQ(table.calculateWouldBeHighScoreRank(stage, 6).rank, 1);
    // Nothing is told or put aside, and what the game has not changed stays as it was.
    EXPECT_THAT(printedLines(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(pathOf("scores.json.corrupt")));
    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(text));

    const StageKey boss{"EASY", "LEVEL 01", "BOSS"};
    // The first score of this stage replaces the 7 with a list. Its timestamp is not known here,
    // so that list is copied from the file into what is expected. Everything else, the unusable
    // entries of the other stage included, must equal what was planted.
    table.addHighScore(boss, 1, "AAA");
    EXPECT_EQ(table.getHighScores(boss).size(), 1);
    Json expected = Json::parse(text);
    expected[boss.text()] = jsonOf(FILE_NAME)[boss.text()];
    EXPECT_EQ(jsonOf(FILE_NAME), expected);

    // The list that the game changes keeps only what counts, and another program's keys stay as that program leaves
    // them.
    Json changedByOthers = jsonOf(FILE_NAME);
    // The file changes between two saves of the same table, so the next save has to start from the
    // file as it is now. One made from remembered content would bring "note" back and lose the 4.
    changedByOthers.erase("note");
    changedByOthers["otherApp"].push_back(4);
    plant(FILE_NAME, changedByOthers.dump());
    table.addHighScore(stage, 6, "TOP");
    // These are OLD, NEW and TOP. The sixteen unusable entries go, now that their list is written
    // anew.
    EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), 3);
    EXPECT_EQ(jsonOf(FILE_NAME)["otherApp"], Json::parse("[1, 2, 3, 4]"));
    EXPECT_FALSE(jsonOf(FILE_NAME).contains("note"));
}

TEST_F(HighScoresTest, AFileGrownFarBeyondTheTableKeepsTheBestTenOfEachStageAndPutsTheRestAside) {
    // Several megabytes, far more than the table of every stage takes.
    constexpr int ENTRIES = 100'000;
    // This entry has every field and the highest score of all, but also an extra field of
    // 2,000,000 characters. BIG is missing from the expected table: an entry of this size does not
    // count, and it must not stop the reading of those behind it.
    Json ballasted = Json::parse(entry(stage, 1e9, "BIG", 1));
    ballasted["ballast"] = std::string(2'000'000, 'x');
    std::string list = ballasted.dump() + R"(, "x")";
    // Scores rise along the list, so the ten best, 99,990 to 99,999, stand at its very end. A
    // reader that stopped early or kept the first ten it met would show AAA instead of TOP.
    for (int each = 0; each < ENTRIES; ++each) {
        list += ", " + entry(stage, each, each < ENTRIES - 10 ? "AAA" : "TOP", 1);
    }
    const std::string text = R"({"note": "not the game's", "NOT A STAGE": [)" + entry(stage, 5, "NOT", 1) + R"(], ")" +
                             stage.text() + R"(": [)" + list + "]}";
    plant(FILE_NAME, text);
    table.prepare();

    EXPECT_EQ(initialsInOrder(), "TOP TOP TOP TOP TOP TOP TOP TOP TOP TOP ");
    EXPECT_EQ(table.getHighScores(stage).back().score, ENTRIES - 10);
    // A score of 1 finds no place among these ten, and the stored list must stay at ten after the
    // attempt.
    table.addHighScore(stage, 1, "AAA");
    const Json kept = jsonOf(FILE_NAME);
    EXPECT_EQ(kept[stage.text()].size(), 10);
    // The stage's list is the one key left. The note and the list under "NOT A STAGE" live on in
    // the copy put aside.
    EXPECT_EQ(kept.size(), 1);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of text.
    EXPECT_TRUE(textOf("scores.json.corrupt") == text);
    EXPECT_EQ(printedLines().at(0),
              putAsideLine(FILE_NAME, "scores.json.corrupt",
                           fmt::format("holds {} bytes, far more than the game keeps in it", text.size()),
                           "The game's own part of it stays in force"));
}

TEST_F(HighScoresTest, ADamagedFileKeepsWhatStandsWholeButAnEmptyListIsNotDamage) {
    const std::string old = entry(stage, 5, "OLD", 1);
    const std::string damaged = R"({")" + stage.text() + R"(": [)" + old + R"(], "EASY)";
    // The first case expects nothing aside, the second its whole text. The cases share a folder,
    // so the order matters: a copy left by the damaged text would still be there when "[]" is
    // checked.
    for (const auto& [text, aside] : {std::pair{std::string("[]"), std::string()}, {damaged, damaged}}) {
        plant(FILE_NAME, text);
        // With the copy last flushed still there, the scores could come from it, and the test
        // would not show what was read from the damaged text itself.
        removeSecondName(FILE_NAME);
        table.prepare();
        EXPECT_EQ(textOf("scores.json.corrupt"), aside);
    }
    EXPECT_EQ(initialsInOrder(), "OLD ");
    // The key that was cut off after "EASY is gone, and the object is closed again behind the
    // stage's list.
    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({")" + stage.text() + R"(": [)" + old + "]}"));
    // ElementsAre accepts exactly this one line, so "[]" must have printed nothing.
    EXPECT_THAT(printedLines(),
                ElementsAre(putAsideLine(FILE_NAME, "scores.json.corrupt",
                                         fmt::format("is damaged: it ends too soon, after byte {}", damaged.size()),
                                         "What could be read of it stays in force")));
}

TEST_F(HighScoresTest, DamageCostsOnlyTheEntryThatItIsIn) {
    const StageKey later{"EASY", "LEVEL 01", "STAGE 02"};
    const StageKey boss{"EASY", "LEVEL 01", "BOSS"};
    // The middle list has three entries and its neighbours one each, so a case can show that
    // damage spares the entries beside it as well as the lists before and after.
    const std::string whole =
        fmt::format(R"({{"{}":[{}],"{}":[{},{},{}],"{}":[{}]}})", boss.text(), entry(boss, 900, "BOS", 10),
                    stage.text(), entry(stage, 700, "ONE", 11), entry(stage, 500, "TWO", 12),
                    entry(stage, 300, "SIX", 13), later.text(), entry(later, 800, "LAT", 14));
    // The nth time that `what` stands in the text, from 0.
    const auto replaced = [&](std::string_view what, std::string_view with, int nth = 0) {
        std::string text = whole;
        std::size_t at = text.find(what);
        // With nth at 1 the search goes on behind the first hit. The second place where a bracket,
        // a comma and a quote follow each other ends the middle list, not the first.
        while (nth-- > 0) {
            at = text.find(what, at + 1);
        }
        // When the text is not found, the position is npos and replace() throws. A pattern that no
        // longer fits therefore fails the test instead of trying a file without damage.
        return text.replace(at, what.size(), with);
    };
    // Nested 100,000 deep, which a reader that calls itself for each level might answer with a
    // stack overflow.
    const std::string deepList = std::string(100'000, '[') + std::string(100'000, ']');
    // The byte right behind an entry counts as part of it: a dot in place of the comma after ONE
    // costs ONE and spares TWO. A doubled comma or a comment between entries costs nothing. The
    // file cut 20 bytes short ends inside LAT's stage name, so LAT goes. A stage given twice is
    // merged by score: 700, 600, 500 and 300 give "ONE NEW TWO SIX ".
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
        // An entry counts only whole, with every field of its own, and is dropped alone.
        {replaced(R"("timestamp":11)", R"("time]tamp":11)"), "BOS ", "TWO SIX ", "LAT "},
        {replaced(R"("timestamp":11)", R"("timestamp"{11)"), "BOS ", "TWO SIX ", "LAT "},
        {replaced(R"(,"level":"LEVEL 01","mode":"EASY","score":700)",
                  R"(,"level":"LEVEL 01","mode":"EASY"{"score":700)"),
         "BOS ", "TWO SIX ", "LAT "},
        {replaced(R"("score":700.0,)", R"("score":700}0,)"), "BOS ", "TWO SIX ", "LAT "},
        {replaced(R"("score":700.0,)", R"("score":70}.0,)"), "BOS ", "TWO SIX ", "LAT "},
        {replaced(R"("mode":"EASY","score":700)", R"("mode":"HARD","score":700)"), "BOS ", "TWO SIX ", "LAT "},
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
        // A copy left from the case before would make the check for its existence below come out
        // true for a file that was not put aside.
        std::filesystem::remove(pathOf("scores.json.corrupt"));
        plant(FILE_NAME, text);
        removeSecondName(FILE_NAME);
        table.prepare();
        EXPECT_EQ(initialsInOrder(boss), bossKept);
        EXPECT_EQ(initialsInOrder(), stageKept);
        EXPECT_EQ(initialsInOrder(later), laterKept);
        // Text that does not decode must be aside in full. The reverse does not hold: a file that
        // gives a stage twice follows JSON's syntax and still counts as damaged, so the next
        // branch asks whether the copy exists.
        if (decodeJson(text).is_discarded()) {
            EXPECT_TRUE(textOf("scores.json.corrupt") == text);
        }
        // What stays of a damaged file is written back whole, and a whole one as it was.
        if (std::filesystem::exists(pathOf("scores.json.corrupt"))) {
            // Three letters and a space make one entry: "ONE TWO SIX " has 12 characters, which
            // stands for 3.
            EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), std::string_view(stageKept).size() / 4);
        } else {
            // With ONE's mode turned into HARD the text is still valid JSON. The table shows two
            // entries, but the file keeps all three.
            EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(text));
        }
    }
}

TEST_F(HighScoresTest, EveryByteOfAFileTurnedIntoAnotherCostsAtMostTheEntryThatHoldsItAndKeepsNoEntryInPart) {
    const StageKey stages[] = {{"EASY", "LEVEL 01", "BOSS"}, stage, {"EASY", "LEVEL 01", "STAGE 02"}};
    // As the game writes it, after a few stages played.
    const std::string whole = fmt::format(
        R"({{"{}":[{}],"{}":[{},{}],"{}":[{}]}})", stages[0].text(), entry(stages[0], 12650, "BOS", 1767225600),
        stages[1].text(), entry(stages[1], 4321, "ONE", 1767229211), entry(stages[1], 875, "TWO", 1767312345),
        stages[2].text(), entry(stages[2], 8400, "LAT", 1767400000));
    // Each entry, found by its initials, with where it stands and where the list of its stage stands, its comma or
    // bracket included.
    struct Entry {
        const StageKey* stage;
        Json written;
        Bytes bytes;
        Bytes outerBytes;
    };
    std::vector<Entry> entries;
    for (const StageKey& each : stages) {
        const Bytes listBytes = byteSweep::memberAt(whole, byteSweep::keyAt(whole, each.text()));
        // Goes from one "initials" key to the next until the key lies outside the bytes of this
        // stage's list.
        for (std::size_t at = whole.find(R"("initials")", listBytes.first); byteSweep::holds(listBytes, at);
             at = whole.find(R"("initials")", at + 1)) {
            // The initials are the first field, so the nearest brace before them opens the entry.
            // The end is the comma or bracket behind the closing brace: it belongs to the entry's
            // bytes but is left out of the text that is parsed.
            const std::size_t start = whole.rfind('{', at);
            const std::size_t end = whole.find_first_of(",]", whole.find('}', at));
            entries.push_back({&each, Json::parse(whole.substr(start, end - start)), {start, end}, listBytes});
        }
    }
    const auto isShownAs = [](const Json& written, const HighScore& shown) {
        return written["initials"] == shown.initials && written["score"] == shown.score &&
               written["timestamp"] == shown.timestamp;
    };
    // Compares stages by address, so the argument must be a reference to an element of the array
    // above. An equal key held elsewhere would match nothing.
    const auto isWritten = [&](const StageKey& stage, const HighScore& shown) {
        return std::ranges::any_of(
            entries, [&](const Entry& each) { return each.stage == &stage && isShownAs(each.written, shown); });
    };

    damageEachByte(FILE_NAME, whole, entries, [&](const byteSweep::Damage& damage, const auto& mayGo) {
        // Every damaged text gets a new table, since one that lasted would still hold scores read
        // from the texts before.
        HighScoreSystem table(neverFlushed, engine.services.system, engine.console, core.gameStructure,
                              core.dummyAnalytics);
        table.prepare();
        double highestThatMayGo = 0;
        for (const Entry& each : entries) {
            const Json& written = each.written;
            // An entry that the damage may not cost must be shown unchanged. The highest score
            // among the others becomes the limit for what may appear in their place.
            if (mayGo(each)) {
                highestThatMayGo = std::max(highestThatMayGo, written["score"].get<double>());
            } else {
                EXPECT_TRUE(std::ranges::any_of(table.getHighScores(*each.stage),
                                                [&](const HighScore& shown) { return isShownAs(written, shown); }))
                    << written << " of " << damage.text;
            }
        }
        // Of a file that decodes whole, an entry stays as it reads, as though it was written so, but no score grows.
        for (const StageKey& each : stages) {
            for (const HighScore& shown : table.getHighScores(each)) {
                // While the text still decodes, a changed entry may read like a real one. One
                // digit in place of another may raise a score, as from 4321 to 9321. After any
                // other change, an entry that was not written may not score above the limit.
                EXPECT_TRUE(isWritten(each, shown) ||
                            (damage.decodesWhole && (shown.score <= highestThatMayGo || damage.isDigitForDigit())))
                    << shown.initials << ' ' << shown.score << " of " << damage.text;
            }
        }
        // What a damaged file keeps is what was written, entry by entry.
        if (!damage.decodesWhole) {
            const Json file = sweptJsonOf(FILE_NAME);
            for (const auto& [key, list] : file.items()) {
                for (const Json& kept : list) {
                    // Compares whole objects, so mode, level and stage must match too, which the
                    // check on the shown scores does not look at.
                    EXPECT_TRUE(std::ranges::any_of(entries, [&](const Entry& each) { return each.written == kept; }))
                        << kept << " of " << damage.text;
                }
            }
        }
    });
}

TEST_F(HighScoresTest, ADamagedFileIsPutAsideWithOneLine) {
    const std::string one = entry(stage, 5, "ONE", 1);
    // The same entry in both copies of a stage counts once, hence "ONE " and not "ONE ONE ". In
    // the second text 27 bytes come before the entry, the entry takes 96 and the bracket is byte
    // 124, so the stray dot is byte 125, counted from 1.
    const struct {
        std::string text;
        std::string trouble;
    } cases[] = {
        {'{' + fmt::format(R"("{0}":[{1}],"{0}":[{1}])", stage.text(), one) + '}',
         R"(it gives "EASY-LEVEL 01-STAGE 01" 2 times)"},
        {'{' + fmt::format(R"("{}":[{}].)", stage.text(), one) + '}', "it is not JSON from byte 125 on"},
    };
    for (const auto& [text, trouble] : cases) {
        std::filesystem::remove(pathOf("scores.json.corrupt"));
        plant(FILE_NAME, text);
        removeSecondName(FILE_NAME);
        // Printed lines add up over the cases, so the one that this case adds is counted from
        // here.
        const std::size_t linesBefore = printedLines().size();
        table.prepare();
        EXPECT_EQ(initialsInOrder(), "ONE ");
        ASSERT_EQ(printedLines().size(), linesBefore + 1);
        EXPECT_EQ(printedLines().back(), putAsideLine(FILE_NAME, "scores.json.corrupt", "is damaged: " + trouble,
                                                      "What could be read of it stays in force"));
    }
}

TEST_F(HighScoresTest, ResetClearsADamagedOrOverLargeFileAndKeepsTheWholeOfItAside) {
    const std::string old = entry(stage, 5, "OLD", 1);
    std::string large = R"({")" + stage.text() + R"(": [)" + old;
    // Repeats one entry until the text passes the limit up to which a file is kept whole. The
    // result is over-large but valid JSON, unlike the damaged text beside it.
    while (large.size() <= StoredFile::LARGEST_FILE_KEPT_WHOLE) {
        large += ", " + old;
    }
    large += "]}";
    const std::string damaged = R"({")" + stage.text() + R"(": [)" + old + R"(], "EASY)";
    // Copies aside stay from round to round, so each gets a new name: .corrupt, then .corrupt.1,
    // and .corrupt.2 for clearAll() at the end.
    int asides = 0;
    for (const std::string& text : {damaged, large}) {
        fillWith({5});
        // From here the flushed copy holds the score of 5. A reset that cleared the file alone
        // would leave that score to come back.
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

        // A new system has nothing in memory, so it shows whether any score can still be read back
        // from the disk.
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
    // Unlike the table's reset(), which leaves "{}", this removes the file and its flushed copy.
    // The damaged text is kept aside here too.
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
        // The disk is full for this block alone, so the additions further down can be stored
        // again.
        const FullDisk fullDisk;
        table.addHighScore(stage, 6, "NEW");
    }
    // This second copy of the game waits no longer than 50 ms for its turn at the folder, as the
    // line it prints says.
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
    // The table shows NEW although the file is as it was before. OUT is known to the other copy
    // alone until that copy can save.
    EXPECT_EQ(initialsInOrder(), "NEW AAA ");
    EXPECT_EQ(textOf(FILE_NAME), before);

    // Each copy's score that could not be saved goes with its next save.
    table.addHighScore(stage, 1, "LOW");
    impatient.addHighScore(stage, 2, "TWO");
    // Both saves add to what the file holds: 7 and 2 from one copy, 6 and 1 from the other, and
    // the 5 stored at the start. Reading the file again brings all five into this table.
    table.prepare();
    EXPECT_EQ(initialsInOrder(), "OUT NEW AAA TWO LOW ");
}

TEST_F(HighScoresTest, AnotherCopyThatKeepsTheFolderAtTheStartStillLeavesTheTableRead) {
    fillWith({5});
    HighScoreSystem impatient(impatientDocuments, engine.services.system, engine.console, core.gameStructure,
                              core.dummyAnalytics);
    {
        const AnotherCopysTurn otherCopy{engine.documents.folder()};
        // Reading succeeds, but the turn needed for saving does not come in time. That costs one
        // printed line and no score.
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
    // This table has not read the file since OTH went in. Its save has to pick the 7 up from
    // there, or the list would end with two entries instead of three.
    table.addHighScore(stage, 6, "NEW");

    EXPECT_EQ(initialsInOrder(), "OTH NEW AAA ");
    EXPECT_EQ(jsonOf(FILE_NAME)[stage.text()].size(), 3);
}

TEST_F(HighScoresTest, AScoresFileKeysItsListsByTheFieldsItIsGiven) {
    ScoresFile file(engine.documents, engine.services.system, engine.console, {.filename = "other.json"});
    // The list's key is made from the fields beside the score, and the number 1 becomes the text
    // "1". The result does not say whether an entry was taken: the second, equal score gives
    // false, yet both stand in the list below.
    EXPECT_TRUE(file.add({{"level", 1}, {"score", 5}}));
    EXPECT_FALSE(file.add({{"level", 1}, {"score", 5}}));
    EXPECT_TRUE(file.add({{"level", "two"}, {"score", 1}}));
    EXPECT_THAT([&] { file.add({{"level", 1}}); }, ThrowsMessage<FatalError>(StrEq("'score' is a required field")));

    // Empties the one list that these fields name and leaves "1" with its two entries. The entry
    // refused for lack of a score has added nothing there.
    file.clear({{"level", "two"}});
    EXPECT_EQ(file.localScores({})["1"].size(), 2);
    EXPECT_EQ(file.localScores({{"level", "two"}}).size(), 0);
    // Noon of 15 June 2020, which is that day or the next in any time zone.
    EXPECT_THAT(ScoresFile::formatTimestamp(1'592'222'400), MatchesRegex("06/1[56]/20 [0-9]{2}:[0-9]{2}"));
}

} // namespace
} // namespace kelbrin::vorthane
