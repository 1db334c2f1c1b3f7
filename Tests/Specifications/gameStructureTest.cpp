/*
 * Checks how the tree of modes, levels and stages is parsed, searched and refused. Small
 * structures built by stage, named and structureOf go straight to parseStructure, as do patched
 * copies of the real file, while the last test writes damaged text to disk and starts a whole
 * TestCore on it. Refusals arrive as a FatalError whose message names the place from the inside
 * out: slot, stage, level, mode.
 */
#include "Platform/Base/fatalError.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace kelbrin::vorthane {
namespace {

namespace fs = std::filesystem;

using Json = nlohmann::json;
using testing::Eq;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Tests that compare a whole message put this before the reason and a full stop after it, so a
// change in the wording of either part fails them.
constexpr char DAMAGED[] = "The file Assets/Game/structure.json is damaged: ";

// A stage that parseStructure accepts, so a test can spoil one thing at a time. Slots 5 and 6 may
// be null, the other five may not. `enabled` is a Json rather than a bool so that a test can pass
// a number, a text or null.
Json stage(const std::string& name, const Json& enabled = true) {
    const Json slot = {{"tiledLuaFilePathAndFileName", "Assets.TiledFormations.map"}};
    return {{"name", name},
            {"enabled", enabled},
            {"tiledFormationDetails", {slot, slot, slot, slot, nullptr, nullptr, slot}},
            {"trackPathAndFileNames", {"track.mp3"}},
            {"starScoreCutOffPercentages", {0.4, 0.6, 0.7}}};
}

// Taking the list as a vector keeps it a JSON array even when it is empty; a braced list could be
// read as an object if its elements looked like pairs of a key and a value.
Json named(const std::string& name, const char* listName, const std::vector<Json>& list) {
    return {{"name", name}, {listName, list}};
}

Json structureOf(const std::vector<Json>& modes) {
    return {{"modes", modes}};
}

TEST(GameStructure, ReadsTheStagesOfTheGame) {
    TestCore game;
    const GameStructure& structure = game.core.gameStructure;

    const auto training = structure.getStage({"EASY", "LEVEL 01", "TRAINING"});
    ASSERT_TRUE(training);
    // Positions count from 1, while the slots below are indexed from 0, so
    // tiledFormationDetails[4] is the slot that messages call slot 5.
    EXPECT_EQ(training.position, 1);
    EXPECT_EQ(training->tiledFormationDetails[1]->tint, "#0F0032");
    EXPECT_EQ(training->tiledFormationDetails[1]->millisecondsPerTiledRow, 8000);
    EXPECT_FALSE(training->tiledFormationDetails[4]);
    EXPECT_FALSE(training->tiledFormationDetails[6]->nonAutoProgressBar);

    const auto boss = structure.getStage({"EASY", "LEVEL 01", "BOSS"});
    EXPECT_EQ(boss->tiledFormationDetails[5]->activateAllInitially, true);
    EXPECT_TRUE(boss->tiledFormationDetails[6]->nonAutoProgressBar);
    EXPECT_EQ(boss->starScoreCutOffPercentages, (StarScoreCutOffs{0.4, 0.6, 0.7}));

    EXPECT_EQ(structure.getMode("EXTREME").position, 3);
    // A stage, level or mode that is not found gives an empty result instead of an exception, and
    // names are compared with their case.
    EXPECT_FALSE(structure.getStage({"EASY", "LEVEL 01", "STAGE 09"}));
    EXPECT_FALSE(structure.getStage({"EASY", "LEVEL 09", "BOSS"}));
    EXPECT_FALSE(structure.getStage({"easy", "LEVEL 01", "BOSS"}));

    EXPECT_EQ(structure.getNamesOfComponentsOfFirstStage().text(), "EASY-LEVEL 01-TRAINING");
    EXPECT_EQ(structure.getNextStage({"EASY", "LEVEL 01", "STAGE 03"})->name, "BOSS");
}

TEST(GameStructure, TheNextStageSkipsDisabledOnesAndOnlyTheCyclicSearchLeavesTheMode) {
    // Only a literal true enables a stage: false, 1, null and the text "true" are all passed over.
    // From a the search skips "one" and finds b; from b it enters level 2, skips "absent" and
    // finds c; from c it skips "text" and reaches d in mode B; from d it wraps round to mode A,
    // skips "off" and finds a.
    const GameStructure structure(parseStructure(
        structureOf({named("A", "levels",
                           {named("1", "stages", {stage("off", false), stage("a"), stage("one", 1), stage("b")}),
                            named("2", "stages", {stage("absent", nullptr), stage("c"), stage("text", "true")})}),
                     named("B", "levels", {named("1", "stages", {stage("d")})})})));

    const struct {
        StageKey from;
        StageKey next;
        // When true, the search that stays within the mode must give nothing and the stage must
        // count as the last of its mode, although enabled stages remain in another mode.
        bool leavesTheMode;
    } cases[] = {{{"A", "1", "a"}, {"A", "1", "b"}, false},
                 {{"A", "1", "b"}, {"A", "2", "c"}, false},
                 {{"A", "2", "c"}, {"B", "1", "d"}, true},
                 {{"B", "1", "d"}, {"A", "1", "a"}, true}};
    for (const auto& [from, next, leavesTheMode] : cases) {
        SCOPED_TRACE(from.text());
        EXPECT_EQ(structure.getNamesOfComponentsOfNextStageCyclically(from), next);
        EXPECT_EQ(structure.getNamesOfComponentsOfNextStage(from), leavesTheMode ? std::nullopt : std::optional(next));
        EXPECT_EQ(structure.isLastStageInMode(from), leavesTheMode);
    }
}

TEST(GameStructure, AnUnplayableStructureIsRefusedWithTheReason) {
    // Sets one value in an otherwise valid stage. The path counts from 0, and a member that the
    // stage lacks, such as a tint, is created.
    const auto with = [](const char* path, const Json& value) {
        Json changed = stage("S");
        changed[Json::json_pointer(path)] = value;
        return changed;
    };
    // Each reason is only a part of the message. The path /tiledFormationDetails/6 is slot 7 in
    // the text, since messages count from 1. The durations 1e-300 and 1e300 are valid JSON numbers
    // that would become zero or not fit once turned into an integer, so the range has to be
    // checked on the number as read. Putting 0.9 first gives 0.9, 0.6, 0.7, where each fraction is
    // in range but the order is not.
    const std::pair<std::vector<Json>, const char*> cases[] = {
        {{}, "L of M has no stages"},
        {{stage("S", false)}, "no stage is enabled"},
        {{stage("S"), stage("S")}, "L of M has two stages named S"},
        {{with("/tiledFormationDetails/6", nullptr)}, "slot 7 of S of L of M is empty, which only the planet slots"},
        {{with("/tiledFormationDetails/0/tint", "#12345g")}, "hexadecimal"},
        {{with("/tiledFormationDetails/0/millisecondsPerTiledRow", 0)},
         "the millisecondsPerTiledRow of slot 1 of S of L of M must be a number from 100 to 60000"},
        {{with("/tiledFormationDetails/6/millisecondsPerTiledRow", 1e-300)}, "millisecondsPerTiledRow"},
        {{with("/tiledFormationDetails/3/millisecondsPerTiledRow", 1e300)}, "millisecondsPerTiledRow"},
        {{with("/trackPathAndFileNames", Json::array())}, "one to three"},
        {{with("/starScoreCutOffPercentages/0", 0.9)}, "in ascending order"},
        {{with("/starScoreCutOffPercentages/2", 1e300)}, "fractions from 0 to 1"},
        {{with("/starScoreCutOffPercentages", "high")},
         "structure.json is damaged: the starScoreCutOffPercentages of S "},
    };
    for (const auto& [stages, reason] : cases) {
        const Json json = structureOf({named("M", "levels", {named("L", "stages", stages)})});
        EXPECT_THAT([&] { parseStructure(json); }, ThrowsMessage<FatalError>(HasSubstr(reason)));
    }
}

TEST(GameStructure, ADamagedStructureIsRefusedInOneLineThatSaysWhereAndWhatIsExpected) {
    TestCore game;
    const Json structure = game.engine.assets.readJson(STRUCTURE_FILE);
    // A null value stands for an edit without one, so no case can use null as its replacement.
    const Json NONE;
    constexpr char CUT_OFFS[] = "the starScoreCutOffPercentages of STAGE 02 of LEVEL 01 of EASY must be a list of "
                                "three fractions from 0 to 1 in ascending order";
    // clang-format off
    const struct {
        const char* operation;
        const char* path;
        Json value;
        // An element with a usable name is called by it, otherwise by its position from 1:
        // spoiling /modes/1/levels/2/name yields "level 3 of NORMAL", while faults deeper inside
        // speak of "LEVEL 02 of NORMAL".
        const char* line;
    } cases[] = {
        // an edit of the real file: operation, path, value
        //                   and the line that refuses it
        {"replace", "", Json::array(),
                     "the file must hold an object"},
        {"remove",  "/modes", NONE,
                     "the file has no modes"},
        {"replace", "/modes/2/name", "EASY",
                     "the file has two modes named EASY"},
        {"replace", "/modes/1/levels", Json::object({{"name", "LEVEL 01"}}),
                     "the levels of NORMAL must be a list"},
        {"replace", "/modes/2/levels/1", "LEVEL 02",
                     "level 2 of EXTREME must be an object"},
        {"replace", "/modes/1/levels/2/name", 3,
                     "the name of level 3 of NORMAL must be a text in quotes"},
        {"remove",  "/modes/0/levels/0/stages/2/name", NONE,
                     "stage 3 of LEVEL 01 of EASY has no name"},
        {"replace", "/modes/0/levels/1/name", "LEVEL\n02",
                     "the name of level 2 of EASY must be a text in quotes, not empty and on one line"},
        {"replace", "/modes/0/levels/1/stages/4/name", "",
                     "the name of stage 5 of LEVEL 02 of EASY must be a text in quotes, not empty and on one line"},
        {"replace", "/modes/0/levels/0/stages/2/starScoreCutOffPercentages", "high",
                     CUT_OFFS},
        {"remove",  "/modes/0/levels/0/stages/2/starScoreCutOffPercentages/2", NONE,
                     CUT_OFFS},
        {"replace", "/modes/0/levels/0/stages/2/starScoreCutOffPercentages/0", true,
                     CUT_OFFS},
        {"remove",  "/modes/2/levels/0/stages/0/trackPathAndFileNames", NONE,
                     "STAGE 01 of LEVEL 01 of EXTREME has no trackPathAndFileNames"},
        {"replace", "/modes/2/levels/0/stages/0/trackPathAndFileNames/0", 5,
                     "the trackPathAndFileNames of STAGE 01 of LEVEL 01 of EXTREME must be a list of one to three file paths"},
        {"remove",  "/modes/1/levels/1/stages/0/tiledFormationDetails/6", NONE,
                     "the tiledFormationDetails of STAGE 01 of LEVEL 02 of NORMAL must be a list of seven slots"},
        {"replace", "/modes/1/levels/1/stages/0/tiledFormationDetails/6", Json::array({1}),
                     "slot 7 of STAGE 01 of LEVEL 02 of NORMAL must be an object"},
        {"replace", "/modes/1/levels/1/stages/0/tiledFormationDetails/4", "planets",
                     "slot 5 of STAGE 01 of LEVEL 02 of NORMAL must be an object or null"},
        {"remove",  "/modes/1/levels/1/stages/0/tiledFormationDetails/6/tiledLuaFilePathAndFileName", NONE,
                     "slot 7 of STAGE 01 of LEVEL 02 of NORMAL has no tiledLuaFilePathAndFileName"},
        {"replace", "/modes/1/levels/1/stages/0/tiledFormationDetails/0/millisecondsPerTiledRow", "fast",
                     "the millisecondsPerTiledRow of slot 1 of STAGE 01 of LEVEL 02 of NORMAL must be a number from 100 to 60000"},
        {"replace", "/modes/1/levels/1/stages/0/tiledFormationDetails/1/tint", 3,
                     "the tint of slot 2 of STAGE 01 of LEVEL 02 of NORMAL must be six hexadecimal digits, as in \"#0F0032\""},
        {"replace", "/modes/1/levels/1/stages/5/tiledFormationDetails/6/nonAutoProgressBar", "yes",
                     "the nonAutoProgressBar of slot 7 of BOSS of LEVEL 02 of NORMAL must be true or false"},
    };
    // clang-format on
    for (const auto& [operation, path, value, line] : cases) {
        Json edit = {{"op", operation}, {"path", path}};
        if (!value.is_null()) {
            edit["value"] = value;
        }
        // The patch returns an edited copy, so one case does not affect the next. It throws if a
        // path to remove or replace is absent, which ties the cases to the layout of the real
        // file: sixth in the second level of NORMAL, for instance, must be BOSS.
        const Json damaged = structure.patch(Json::array({edit}));
        EXPECT_THAT([&] { parseStructure(damaged); }, ThrowsMessage<FatalError>(Eq(DAMAGED + std::string(line) + ".")))
            << operation << " " << path;
    }
}

TEST(GameStructure, AStructureThatIsNoJsonOrNestsFarDeeperThanAnyRealOneIsRefusedBeforeItIsBuilt) {
    const fs::path built = VORTHANE_BUILD_DIR;
    const TemporaryFolder home;
    // With these files intact, the structure is the one damaged thing in the folder. Copying
    // deployment.json also creates Assets/Game, which the stream that writes the structure later
    // would not do.
    for (const char* file : {"Assets/Fonts/Vorthane-Regular.ttf", "Assets/Game/deployment.json"}) {
        fs::create_directories((home.path() / file).parent_path());
        fs::copy_file(built / file, home.path() / file);
    }
    std::ifstream real{built / STRUCTURE_FILE};
    // The braces of the last argument keep this from being parsed as the declaration of a
    // function.
    const std::string whole(std::istreambuf_iterator<char>(real), std::istreambuf_iterator<char>{});
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Half of the real file ends before its outer object closes. A depth of 65 is the first beyond
    // the limit of 64.
    const std::pair<std::string, const char*> cases[] = {
        {whole.substr(0, whole.size() / 2), "it is not valid JSON"},
        {nested(65), "it nests deeper than 64 levels"},
        // A decoder spends some 150 MB on this before anything can look at the first level.
        {nested(2'000'000), "it nests deeper than 64 levels"},
    };
    for (const auto& [content, line] : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // TestCore reads it, and each case overwrites the last.
        std::ofstream{home.path() / STRUCTURE_FILE} << content;
        EXPECT_THAT([&] { TestCore game({.home = home.path()}); },
                    ThrowsMessage<FatalError>(Eq(DAMAGED + std::string(line) + ".")))
            << content.size();
    }
}

} // namespace
} // namespace kelbrin::vorthane
