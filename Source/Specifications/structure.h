// The records of Assets/Game/structure.json: modes hold levels, and levels hold stages.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kelbrin::vorthane {

// One scrolling layer of a stage or a background. What is absent is taken from the layer's settings.
struct TiledFormationDetails {
    std::string tiledLuaFilePathAndFileName;
    std::optional<double> millisecondsPerTiledRow;
    std::string tint = "#ffffff";
    std::optional<bool> activateAllInitially;
    bool nonAutoProgressBar = false;
    bool scale = false;
};

// Slot n is element n - 1: far stars, mist, near stars, mist, far planets, near planets, enemies.
// Only the planets may be absent.
using FormationSlots = std::array<std::optional<TiledFormationDetails>, 7>;

// The shares of a stage's maximum total that earn one, two and three stars.
using StarScoreCutOffs = std::array<double, 3>;

struct StageRecord {
    std::string name;
    FormationSlots tiledFormationDetails;
    std::vector<std::string> trackPathAndFileNames;
    StarScoreCutOffs starScoreCutOffPercentages{};
    bool enabled = false;
};

struct LevelRecord {
    std::string name;
    std::vector<StageRecord> stages;
};

struct ModeRecord {
    std::string name;
    std::vector<LevelRecord> levels;
};

struct Structure {
    std::vector<ModeRecord> modes;
};

inline constexpr char STRUCTURE_FILE[] = "Assets/Game/structure.json";

// `json` is what STRUCTURE_FILE holds. Unless it describes a game that can be played, throws FatalError with one line
// that names the entry at fault as a designer would look for it in the file, and what it should hold.
Structure parseStructure(const nlohmann::json& json);

} // namespace kelbrin::vorthane
