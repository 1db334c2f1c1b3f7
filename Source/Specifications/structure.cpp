#include "Specifications/structure.h"

#include "Platform/Base/fatalError.h"
#include "Utilities/graphicsUtils.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;

constexpr std::size_t FAR_PLANETS_SLOT = 4;
constexpr std::size_t NEAR_PLANETS_SLOT = 5;
constexpr std::size_t MAXIMUM_NUMBER_OF_TRACKS = 3;
// Outside these a layer either races through its map within a few ticks, which wins a stage at once, or stands still.
// The layers' own defaults run from 500 to 14000.
constexpr double SHORTEST_ROW_TIME = 100;
constexpr double LONGEST_ROW_TIME = 60000;

void require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw FatalError(complaint);
    }
}

template <typename T>
std::optional<T> optionalField(const Json& object, const char* name) {
    return object.contains(name) ? std::optional(object.at(name).get<T>()) : std::nullopt;
}

// Reads a list of named records, and puts the name of the one at fault in front of any complaint.
template <typename Read>
auto readNamedList(const Json& parent, const char* listName, Read read) {
    std::vector<decltype(read(parent))> records;
    for (const Json& element : parent.at(listName)) {
        const auto name = element.at("name").get<std::string>();
        try {
            require(std::ranges::none_of(records, [&](const auto& record) { return record.name == name; }),
                    "the name is used twice");
            records.push_back(read(element));
            records.back().name = name;
        } catch (const std::exception& error) {
            throw FatalError(name + ": " + error.what());
        }
    }
    if (records.empty()) {
        throw FatalError(fmt::format("there are no {}", listName));
    }
    return records;
}

TiledFormationDetails readSlot(const Json& json) {
    TiledFormationDetails slot;
    json.at("tiledLuaFilePathAndFileName").get_to(slot.tiledLuaFilePathAndFileName);
    slot.millisecondsPerTiledRow = optionalField<double>(json, "millisecondsPerTiledRow");
    slot.tint = json.value("tint", slot.tint);
    slot.activateAllInitially = optionalField<bool>(json, "activateAllInitially");
    slot.nonAutoProgressBar = json.value("nonAutoProgressBar", false);
    slot.scale = json.value("scale", false);
    const double rowTime = slot.millisecondsPerTiledRow.value_or(SHORTEST_ROW_TIME);
    require(rowTime >= SHORTEST_ROW_TIME && rowTime <= LONGEST_ROW_TIME,
            fmt::format("millisecondsPerTiledRow must be from {} to {}", SHORTEST_ROW_TIME, LONGEST_ROW_TIME));
    require(graphicsUtils::isTint(slot.tint), "a tint must be six hexadecimal digits");
    return slot;
}

FormationSlots readSlots(const Json& json) {
    FormationSlots slots;
    require(json.size() == slots.size(), "tiledFormationDetails must have seven slots");
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (json.at(index).is_null()) {
            require(index == FAR_PLANETS_SLOT || index == NEAR_PLANETS_SLOT, "only the planet slots may be empty");
        } else {
            slots[index] = readSlot(json.at(index));
        }
    }
    return slots;
}

StageRecord readStage(const Json& json) {
    StageRecord stage;
    stage.tiledFormationDetails = readSlots(json.at("tiledFormationDetails"));
    json.at("trackPathAndFileNames").get_to(stage.trackPathAndFileNames);
    json.at("starScoreCutOffPercentages").get_to(stage.starScoreCutOffPercentages);
    stage.enabled = json.value("enabled", Json()) == Json(true);
    require(!stage.trackPathAndFileNames.empty() && stage.trackPathAndFileNames.size() <= MAXIMUM_NUMBER_OF_TRACKS,
            "trackPathAndFileNames must name one to three files");
    require(std::ranges::is_sorted(stage.starScoreCutOffPercentages), "starScoreCutOffPercentages must ascend");
    require(
        std::ranges::all_of(stage.starScoreCutOffPercentages, [](double share) { return share >= 0 && share <= 1; }),
        "starScoreCutOffPercentages must be shares from 0 to 1");
    return stage;
}

LevelRecord readLevel(const Json& json) {
    return {.stages = readNamedList(json, "stages", readStage)};
}

ModeRecord readMode(const Json& json) {
    return {.levels = readNamedList(json, "levels", readLevel)};
}

bool hasEnabledStage(const ModeRecord& mode) {
    return std::ranges::any_of(
        mode.levels, [](const LevelRecord& level) { return std::ranges::any_of(level.stages, &StageRecord::enabled); });
}

} // namespace

Structure parseStructure(const Json& json) {
    try {
        Structure structure{readNamedList(json, "modes", readMode)};
        require(std::ranges::any_of(structure.modes, hasEnabledStage), "no stage is enabled");
        return structure;
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("{}: {}", STRUCTURE_FILE, error.what()));
    }
}

} // namespace kelbrin::vorthane
