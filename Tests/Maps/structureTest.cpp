// Holds the stages of Assets/Game/structure.json to the maps that they name, and to variety.
#include "Support/mapFile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace maps {
namespace {

using Json = nlohmann::json;
using testing::StartsWith;

// The order is that of the entries in a stage's tiledFormationDetails: slot() uses the value
// straight as the index, so a slot moved here would read another layer's record.
enum Slot { FAR_STARS, FAR_MIST, NEAR_STARS, NEAR_MIST, FAR_PLANETS, NEAR_PLANETS, ENEMIES };

constexpr int STAGES_A_LEVEL = 6;
constexpr int ROWS_NEVER_PLAYED = 8;
constexpr double MILLISECONDS_PER_ENEMY_ROW = 500;

struct Stage {
    std::string mode;
    int level;
    std::string name;
    Json record;

    std::string key() const { return mode + " " + std::to_string(level) + " " + name; }
    const Json& slot(Slot slot) const { return record.at("tiledFormationDetails").at(slot); }
    std::string track() const { return record.at("trackPathAndFileNames").at(0); }

    // Turns the dotted Lua path into a name of the kind that mapNames() lists:
    // "Assets.TiledFormations.Stars.starsB1" would give "Stars/starsB1". A path outside the folder
    // keeps its whole length, so the checks on names show it.
    std::string map(Slot slot) const {
        std::string path = this->slot(slot).at("tiledLuaFilePathAndFileName");
        std::ranges::replace(path, '.', '/');
        const std::string folder = "Assets/TiledFormations/";
        return path.starts_with(folder) ? path.substr(folder.size()) : path;
    }
};

std::vector<Stage> allStages() {
    const Json structure = Json::parse(std::ifstream(VORTHANE_BUILD_DIR "/Assets/Game/structure.json"));
    std::vector<Stage> stages;
    for (const Json& mode : structure.at("modes")) {
        // Levels are numbered by their place in the mode, from 1, and enemyMapFor counts on that.
        int levelNumber = 0;
        for (const Json& level : mode.at("levels")) {
            ++levelNumber;
            for (const Json& stage : level.at("stages")) {
                stages.push_back({mode.at("name"), levelNumber, stage.at("name"), stage});
            }
        }
    }
    return stages;
}

std::vector<Stage> stagesAfterTraining() {
    auto stages = allStages();
    std::erase_if(stages, [](const Stage& stage) { return stage.name == "TRAINING"; });
    return stages;
}

// Enemy maps are numbered through a whole mode, six to a level with the boss as the sixth: "STAGE
// 03" of level 2 is (2 - 1) * 6 + 3 = 9, so "stage09", and that level's boss is "stage12".
// TRAINING in level 1 gives "stage00". Of a numbered stage's name, only the last digit is read.
std::string enemyMapFor(const Stage& stage) {
    const int inLevel = stage.name == "BOSS" ? STAGES_A_LEVEL : stage.name == "TRAINING" ? 0 : stage.name.back() - '0';
    const int number = (stage.level - 1) * STAGES_A_LEVEL + inLevel;
    const std::string set = stage.mode == "EXTREME" ? "Extreme" : "Normal";
    return "Enemies/" + set + (number < 10 ? "/stage0" : "/stage") + std::to_string(number);
}

TEST(StageStructure, GivesEverySlotAMapOfItsKind) {
    const auto existing = mapNames();
    const auto stages = allStages();
    EXPECT_EQ(stages.size(), 17u + 19u + 18u);
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.key());
        ASSERT_EQ(stage.record.at("tiledFormationDetails").size(), 7u);
        for (const Slot slot : {FAR_STARS, FAR_MIST, NEAR_STARS, NEAR_MIST, ENEMIES}) {
            EXPECT_THAT(existing, testing::Contains(stage.map(slot)));
        }
        EXPECT_THAT(stage.map(FAR_STARS), StartsWith("Stars/starsB"));
        EXPECT_THAT(stage.map(NEAR_STARS), StartsWith("Stars/"));
        for (const Slot slot : {FAR_MIST, NEAR_MIST}) {
            EXPECT_THAT(stage.map(slot), StartsWith("SpaceMist/spaceMist"));
            // Each colour channel must begin with a hex digit from 0 to 3, so it is 3F at most:
            // "#3F2A10" passes and "#402A10" does not.
            EXPECT_THAT(stage.slot(slot).at("tint").get<std::string>(), testing::MatchesRegex("#([0-3][0-9A-F]){3}"))
                << "bright mist hides the enemies";
        }
        if (stage.name != "TRAINING") {
            EXPECT_THAT(existing, testing::Contains(stage.map(FAR_PLANETS)));
            EXPECT_EQ(stage.map(FAR_PLANETS), stage.map(NEAR_PLANETS) + "a");
        }
        EXPECT_EQ(stage.map(ENEMIES), enemyMapFor(stage));
        EXPECT_EQ(stage.slot(ENEMIES).value("nonAutoProgressBar", false), stage.name == "BOSS");
    }
}

TEST(StageStructure, NeighbouringStagesLookAndSoundDifferent) {
    const auto stages = stagesAfterTraining();
    std::set<std::string> tracks;
    std::set<std::string> planets;
    // Points into `stages`, which does not change during the loop. The list runs on across levels
    // and modes, so the first stage of one is also held against the last stage of the one before.
    const Stage* previous = nullptr;
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.key());
        tracks.insert(stage.track());
        planets.insert(stage.map(NEAR_PLANETS));
        if (previous) {
            EXPECT_NE(stage.track(), previous->track());
            for (const Slot slot : {FAR_MIST, NEAR_STARS, NEAR_MIST, NEAR_PLANETS}) {
                // Compares whole records, so the same map with another tint or speed counts as
                // different.
                EXPECT_NE(stage.slot(slot), previous->slot(slot));
            }
        }
        previous = &stage;
    }
    EXPECT_EQ(tracks.size(), 7u);
    EXPECT_EQ(planets.size(), 15u);
}

// A planet layer removes all its planets at once when its top row reaches the screen.
TEST(StageStructure, NoPlanetLayerEndsMidStageWithAPlanetInView) {
    constexpr int ROWS_TO_LEAVE_THE_SCREEN = 10;
    for (const Stage& stage : stagesAfterTraining()) {
        const double length = (MapFile(stage.map(ENEMIES)).height() - ROWS_NEVER_PLAYED) * MILLISECONDS_PER_ENEMY_ROW;
        for (const Slot slot : {FAR_PLANETS, NEAR_PLANETS}) {
            const MapFile planets(stage.map(slot));
            // Rows count upwards from the bottom, so the largest is the planet that leaves last.
            // std::ranges::max needs at least one object in the layer.
            const int highest = std::ranges::max(planets.objects(), {}, &MapObject::row).row;
            const double rowsScrolled = length / stage.slot(slot).at("millisecondsPerTiledRow").get<double>();
            // True when the layer's top row comes into play before the stage ends. A layer 60 rows
            // high then needs its highest planet at row 50 or lower: 60 - 50 = 10 passes, 60 - 51
            // = 9 does not.
            if (rowsScrolled >= planets.height() - ROWS_NEVER_PLAYED) {
                EXPECT_GE(planets.height() - highest, ROWS_TO_LEAVE_THE_SCREEN) << stage.key();
            }
        }
    }
}

} // namespace
} // namespace maps
