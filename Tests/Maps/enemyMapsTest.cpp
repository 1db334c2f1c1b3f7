// Holds the enemy maps to their sizes, their vocabulary and the rules of level design.
#include "Support/mapFile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace maps {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr int ROWS_NEVER_PLAYED = 8; // The belt asks for the win this far below the top of the map.
// Counts the empty rows between two occupied ones: after row 10 the next may be row 51, but not
// row 52.
constexpr int LONGEST_LULL = 40;
// Slack around a stage's `furtherObjects`, so that small edits to a map need no change here: 180
// admits 175 to 185.
constexpr int COUNT_TOLERANCE = 5;
constexpr int LONGEST_HINT_LINE = 19;
// With 18 as the limit, the training map may hold four hits (16) but not five (20).
constexpr int DAMAGE_OF_A_HIT = 4;
// With 32 to be reached, a stage needs at least 11 rammers (33), as ten come to 30.
constexpr int LEAST_DAMAGE_OF_A_CRASH = 3;
constexpr int DAMAGE_THAT_ENDS_EASY = 32;
constexpr int DAMAGE_THAT_ENDS_NORMAL = 18;

// The family decides which rules hold: rammers are counted as crashes, bombers have a higher least
// `ps`, and barriers must have `r` and limits on their shields.
enum class Family { rammer, bomber, shooter, barrier };

// What an enemy's properties are held to: `picture` is its exact gid, `variants` the largest `p`,
// and `firingPatterns` the number of groups in `f`, where 0 means that it may not have `f` at all.
struct Kind {
    Family family;
    int picture;
    int variants;
    int firingPatterns;
};

// clang-format off
const std::map<std::string, Kind> KINDS = {
    // name  family            picture  variants  firing patterns
    {"k",   {Family::rammer,   1,       5,        0}},
    {"s",   {Family::rammer,   2,       8,        0}},
    {"ia",  {Family::rammer,   3,       6,        0}},
    {"ib",  {Family::rammer,   4,       6,        0}},
    {"ic",  {Family::rammer,   5,       8,        0}},
    {"ba",  {Family::bomber,   6,       4,        1}},
    {"bb",  {Family::bomber,   7,       4,        1}},
    {"ppa", {Family::shooter,  8,       4,        1}},
    {"bc",  {Family::bomber,   9,       6,        1}},
    {"ppb", {Family::shooter,  10,      6,        1}},
    {"w",   {Family::rammer,   11,      6,        0}},
    {"ob",  {Family::rammer,   12,      8,        0}},
    {"a",   {Family::shooter,  13,      16,       2}},
    {"sb",  {Family::barrier,  14,      56,       0}},
    {"sbh", {Family::barrier,  15,      47,       1}},
    {"mb",  {Family::barrier,  16,      36,       0}},
    {"mbh", {Family::barrier,  17,      30,       2}},
    {"lb",  {Family::barrier,  18,      30,       0}},
    {"lbh", {Family::barrier,  19,      25,       3}},
};

// `firstObjects` names the objects that open the map's list, in order. The two rows are the least
// and greatest among those objects, not in the whole map. `furtherObjects` counts the rest, and a
// 0 there is what marks a boss stage, so an ordinary stage must not have it.
struct Stage {
    const char* name;
    int height;
    std::size_t tilesets;
    const char* firstObjects;
    int lowestFirstRow;
    int highestFirstRow;
    int furtherObjects;
};

// The training map has to stay first: isTraining and the TrainingMap tests find it by its
// position. An ordinary stage under Normal also needs a map of the same file name under Extreme,
// which the comparison of the two sets loads.
constexpr Stage STAGES[] = {
    // name             height tilesets first objects         their rows  further objects
    {"Normal/stage00",  600,   4,       "text win k ppb ppb", 5,   211,   40},
    {"Normal/stage01",  400,   3,       "ic ic ic ic k k",    100, 284,   100},
    {"Normal/stage02",  600,   5,       "ia ia ia ia",        2,   8,     180},
    {"Normal/stage03",  600,   5,       "ic ic ic ic",        13,  34,    150},
    {"Normal/stage04",  600,   4,       "ic ib ib ob ob",     17,  390,   180},
    {"Normal/stage05",  362,   3,       "mb ia ia ia ic ic",  117, 160,   120},
    {"Normal/stage06",  9999,  4,       "spboss text",        10,  308,   0},
    {"Normal/stage07",  420,   4,       "s s s bc ia",        175, 294,   210},
    {"Normal/stage08",  600,   3,       "ob ob ob s s ic",    10,  84,    180},
    {"Normal/stage09",  600,   4,       "k k ob s s",         13,  167,   160},
    {"Normal/stage10",  600,   6,       "s s s",              91,  261,   210},
    {"Normal/stage11",  600,   4,       "k k k k k",          4,   255,   260},
    {"Normal/stage12",  9999,  4,       "tboss text",         10,  377,   0},
    {"Normal/stage13",  800,   4,       "ic ic k k s",        6,   211,   170},
    {"Normal/stage14",  800,   4,       "bc bc bc ob ob",     3,   29,    150},
    {"Normal/stage15",  800,   4,       "ib ic ic k sbh",     7,   474,   220},
    {"Normal/stage16",  800,   4,       "ob k k k ic",        2,   289,   200},
    {"Normal/stage17",  800,   4,       "k k ob ob a",        366, 596,   330},
    {"Normal/stage18",  9999,  4,       "satboss text",       10,  312,   0},
    {"Extreme/stage01", 350,   3,       "ib ib ib ib ib ic",  68,  204,   120},
    {"Extreme/stage02", 600,   5,       "ia ia ia ia",        2,   8,     200},
    {"Extreme/stage03", 600,   5,       "ib ib ib ib",        113, 117,   220},
    {"Extreme/stage04", 600,   4,       "ic ib ib ob ob",     17,  373,   220},
    {"Extreme/stage05", 362,   4,       "mb ia ia ia ic",     119, 165,   170},
    {"Extreme/stage06", 9999,  3,       "spboss text",        10,  257,   0},
    {"Extreme/stage07", 420,   5,       "s s s bc",           175, 264,   320},
    {"Extreme/stage08", 600,   3,       "ob ob ob ob s ic",   2,   68,    240},
    {"Extreme/stage09", 600,   5,       "k k ob s",           11,  165,   250},
    {"Extreme/stage10", 600,   8,       "s",                  92,  92,    270},
    {"Extreme/stage11", 600,   3,       "k k k k k k",        4,   255,   310},
    {"Extreme/stage12", 9999,  3,       "tboss text",         10,  371,   0},
    {"Extreme/stage13", 800,   4,       "k k k s w",          5,   264,   280},
    {"Extreme/stage14", 800,   4,       "bc bc ob ob ob",     7,   55,    160},
    {"Extreme/stage15", 800,   4,       "ib ic ic k sbh",     7,   470,   310},
    {"Extreme/stage16", 800,   4,       "ob ob ic ic s",      25,  627,   270},
    {"Extreme/stage17", 800,   5,       "k ob ob a",          374, 567,   380},
    {"Extreme/stage18", 9999,  3,       "satboss text",       10,  307,   0},
};
// clang-format on

std::vector<std::string> split(const std::string& text, char separator) {
    // An empty text gives no pieces, and a separator at the very end adds none: "01-10" gives two
    // pieces, "01-" one.
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

MapFile load(const std::string& name) {
    return MapFile("Enemies/" + name);
}

bool isBossStage(const Stage& stage) {
    return stage.furtherObjects == 0;
}

// Compares addresses, so it must be given the entry of STAGES itself; a copy would never be taken
// for the training map.
bool isTraining(const Stage& stage) {
    return &stage == &STAGES[0];
}

// The name is looked for first because `at` would throw on the names that are not in the table,
// such as "text", "win" and the bosses.
bool isRammer(const MapObject& object) {
    return KINDS.contains(object.name) && KINDS.at(object.name).family == Family::rammer;
}

// Needs at least one enemy: an empty list would give 0 / 0, which is not a number and fails any
// comparison. Speeds of 1, 2 and 3 give 2.
double meanSpeedChoice(const std::vector<MapObject>& enemies) {
    double sum = 0;
    for (const auto& enemy : enemies) {
        sum += enemy.number("s");
    }
    return sum / static_cast<double>(enemies.size());
}

// A failed ASSERT leaves just this function, so the caller goes on to its next object. The first
// one also keeps `at` from throwing on an unknown name.
void expectSoundEnemy(const MapObject& enemy) {
    ASSERT_TRUE(KINDS.contains(enemy.name));
    const Kind& kind = KINDS.at(enemy.name);
    EXPECT_EQ(enemy.gid, kind.picture);
    EXPECT_THAT(enemy.number("p"), AllOf(Ge(1), Le(kind.variants)));
    EXPECT_THAT(enemy.number("s"), AllOf(Ge(1), Le(3)));
    // `ps` may be missing, but where it is given a bomber starts at 2 and the others at 1.
    if (enemy.has("ps")) {
        EXPECT_THAT(enemy.number("ps"), AllOf(Ge(kind.family == Family::bomber ? 2 : 1), Le(3)));
    }
    // Left to their defaults, gunships fire at every position and slow barriers can outlast the stage.
    ASSERT_EQ(enemy.has("f"), kind.firingPatterns > 0);
    // Works both ways: a barrier without `r` fails, and so does any other kind that has it.
    ASSERT_EQ(enemy.has("r"), kind.family == Family::barrier);
    if (enemy.has("r")) {
        EXPECT_GE(enemy.number("r"), 0);
    }
    if (enemy.has("f")) {
        const std::string& toggles = enemy.properties.at("f");
        // One or more groups of 0 and 1 joined by single dashes. As no group can be empty, the
        // number of pieces below is the true number of patterns.
        EXPECT_TRUE(std::regex_match(toggles, std::regex("[01]+(-[01]+)*"))) << toggles;
        EXPECT_EQ(std::ssize(split(toggles, '-')), kind.firingPatterns);
        if (kind.family == Family::barrier) {
            // Counts over all the patterns together, with at least three 0s to each 1: "0001-0001"
            // passes with 3 * 2 = 6, while "001-0001" has just five 0s and fails.
            EXPECT_LE(3 * std::ranges::count(toggles, '1'), std::ranges::count(toggles, '0'))
                << "a harrier must leave time to fire between shields";
        }
    }
}

TEST(EnemyMaps, KeepTheirSizesAndFirstObjects) {
    // A map added to the folder without an entry in STAGES shows up here, as the loop below visits
    // the table alone.
    EXPECT_EQ(mapNames("Enemies").size(), std::size(STAGES));
    for (const Stage& stage : STAGES) {
        SCOPED_TRACE(stage.name);
        const MapFile map = load(stage.name);
        EXPECT_EQ(map.width(), 5);
        EXPECT_EQ(map.height(), stage.height);
        EXPECT_EQ(map.json().at("tilesets").size(), stage.tilesets);
        EXPECT_EQ(map.json().at("layers").size(), 1U);
        EXPECT_EQ(map.layer().at("name"), "enemies");

        const auto objects = map.objects();
        const auto firstNames = split(stage.firstObjects, ' ');
        // Sorted, so its ends are the least and greatest row. The map's list need not follow the
        // rows: Normal/stage01 opens with objects no lower than row 100, though the rule on lulls
        // demands earlier ones.
        std::set<int> firstRows;
        for (std::size_t i = 0; i < firstNames.size(); ++i) {
            EXPECT_EQ(objects.at(i).name, firstNames[i]);
            firstRows.insert(objects.at(i).row);
        }
        EXPECT_EQ(*firstRows.begin(), stage.lowestFirstRow);
        EXPECT_EQ(*firstRows.rbegin(), stage.highestFirstRow);
        // The subtraction is unsigned but cannot wrap, because `at` above has already thrown if
        // there were fewer objects than first names. A boss stage gets no slack and so holds
        // exactly its two objects.
        EXPECT_NEAR(objects.size() - firstNames.size(), stage.furtherObjects, isBossStage(stage) ? 0 : COUNT_TOLERANCE);
    }
}

TEST(EnemyMaps, BossMapsHoldTheBossAndAnEmptyMarkerThatSetsTheTimeBudget) {
    for (const Stage& stage : STAGES) {
        if (isBossStage(stage)) {
            SCOPED_TRACE(stage.name);
            const auto objects = load(stage.name).objects();
            EXPECT_THAT(objects.at(0).properties, testing::IsEmpty());
            // The marker must lie in a higher row than the boss, as in Normal/stage06 with rows 10
            // and 308.
            EXPECT_LT(objects.at(0).row, objects.at(1).row);
            EXPECT_THAT(objects.at(1).properties, ElementsAre(testing::Pair("p", "0"), testing::Pair("r", "")));
        }
    }
}

TEST(EnemyMaps, GiveEveryEnemySoundProperties) {
    for (const Stage& stage : STAGES) {
        for (const auto& object : load(stage.name).objects()) {
            // Markers are let through on the training map alone. Elsewhere a "text" or "win" goes
            // on to expectSoundEnemy and fails there as an unknown kind.
            const bool isMarker = object.name == "text" || object.name == "win";
            if (!isBossStage(stage) && !(isMarker && isTraining(stage))) {
                SCOPED_TRACE(testing::Message() << stage.name << ": " << object.name << " in row " << object.row);
                expectSoundEnemy(object);
            }
        }
    }
}

TEST(EnemyMaps, HaveNoDeadAirAndNothingBeyondTheEnd) {
    for (const Stage& stage : STAGES) {
        if (isBossStage(stage)) {
            continue;
        }
        SCOPED_TRACE(stage.name);
        // The training map ends at its own "win" in row 211, any other at its height less the rows
        // never played: 400 - 8 = 392.
        const int end = isTraining(stage) ? stage.highestFirstRow : stage.height - ROWS_NEVER_PLAYED;
        // The end is put in as if it were occupied, so that the stretch after the last object is
        // measured as a lull too.
        std::set<int> rows{end};
        for (const auto& object : load(stage.name).objects()) {
            rows.insert(object.row);
        }
        // An object beyond the end would be the greatest row in place of `end`.
        EXPECT_EQ(*rows.rbegin(), end);
        // Starting from 0 measures the opening as well: the first object may come no later than
        // row 41.
        int previous = 0;
        for (const int row : rows) {
            EXPECT_LE(row - previous - 1, LONGEST_LULL) << "before row " << row;
            previous = row;
        }
    }
}

TEST(EnemyMaps, NeverLaunchThreeLikeRammersAbreastAndCannotBeWonUntouched) {
    for (const Stage& stage : STAGES) {
        if (isBossStage(stage) || isTraining(stage)) {
            continue;
        }
        // Like rammers share the row, the kind and the speed. Two of one speed beside a third of
        // another are counted apart and pass.
        std::map<std::tuple<int, std::string, int>, int> abreast;
        int damage = 0;
        for (const auto& object : load(stage.name).objects()) {
            if (isRammer(object)) {
                // A new key starts at 0, so the count includes this rammer, and the third of its
                // like is the one that fails.
                const int together = ++abreast[{object.row, object.name, object.number("s")}];
                EXPECT_LE(together, 2) << stage.name << " row " << object.row;
                damage += LEAST_DAMAGE_OF_A_CRASH;
            }
        }
        EXPECT_GE(damage, DAMAGE_THAT_ENDS_EASY) << stage.name;
    }
}

TEST(EnemyMaps, NormalSetUsesEveryKindAndEachExtremeMapIsDenserAndFaster) {
    std::set<std::string> used;
    for (const Stage& stage : STAGES) {
        // "Normal/stage01" splits into the set and the file name, and the file name finds the
        // Extreme map to compare with.
        const auto path = split(stage.name, '/');
        if (path[0] != "Normal" || isBossStage(stage) || isTraining(stage)) {
            continue;
        }
        const auto normal = load(stage.name).objects();
        const auto extreme = load("Extreme/" + path[1]).objects();
        EXPECT_GT(extreme.size(), normal.size()) << path[1];
        EXPECT_GT(meanSpeedChoice(extreme), meanSpeedChoice(normal)) << path[1];
        for (const auto& enemy : normal) {
            used.insert(enemy.name);
        }
    }
    // Comparing sizes is enough because expectSoundEnemy already holds each of these names to the
    // table; otherwise an unknown name could make up for an unused kind.
    EXPECT_EQ(used.size(), KINDS.size());
}

TEST(TrainingMap, ShowsEveryKindOfHintInTextsThatFitTheScreen) {
    const auto objects = load(STAGES[0].name).objects();
    EXPECT_THAT(objects.at(0).properties, ElementsAre(testing::Pair("p", "31"), testing::Pair("r", "TAP TO\nFIRE")));
    std::set<int> animations;
    for (const auto& object : objects) {
        if (object.name == "text") {
            // `p` packs two choices into one number: 31 is 3 in the tens, which must be 1 to 5,
            // and animation 1 in the units.
            EXPECT_THAT(object.number("p") / 10, AllOf(Ge(1), Le(5)));
            animations.insert(object.number("p") % 10);
            // The limit holds for each line by itself: "TAP TO\nFIRE" counts as 6 and 4
            // characters.
            EXPECT_THAT(split(object.properties.at("r"), '\n'), testing::Each(testing::SizeIs(Le(LONGEST_HINT_LINE))));
        }
    }
    // All four animations must turn up at least once, and no other may.
    EXPECT_THAT(animations, ElementsAre(0, 1, 2, 3));
}

TEST(TrainingMap, CannotBeLost) {
    // Takes the worst case, in which each rammer crashes and each shot lands.
    std::ptrdiff_t hits = 0;
    for (const auto& object : load(STAGES[0].name).objects()) {
        hits += isRammer(object) ? 1 : 0;
        if (object.has("f")) {
            // This gunship passes five firing positions: a shorter cycle would repeat.
            ASSERT_EQ(object.name, "ppb");
            const std::string& toggles = object.properties.at("f");
            // A lone "0" may repeat, since it never fires. Otherwise one toggle stands for each
            // position, so the 1s are the shots: "01010" adds two.
            ASSERT_TRUE(toggles == "0" || toggles.size() == 5) << toggles;
            hits += std::ranges::count(toggles, '1');
        }
    }
    EXPECT_LT(hits * DAMAGE_OF_A_HIT, DAMAGE_THAT_ENDS_NORMAL);
}

} // namespace
} // namespace maps
