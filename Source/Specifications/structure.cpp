#include "Specifications/structure.h"

#include "Platform/Base/fatalError.h"
#include "Utilities/graphicsUtils.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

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

[[noreturn]] void refuse(std::string_view complaint) {
    throw FatalError(fmt::format("The file {} is damaged: {}.", STRUCTURE_FILE, complaint));
}

// One object of the file, and the words that lead someone who edits the file to it: "STAGE 02 of LEVEL 01 of EASY",
// or by its place while it has no name, "stage 3 of LEVEL 01 of EASY". Every complaint names the entry and the field.
class Entry {
public:
    // `unlessObject` ends the complaint when `json` is no object.
    Entry(const Json& json, std::string description, std::string_view unlessObject = "must be an object")
        : json_(json), description_(std::move(description)) {
        if (!json_.is_object()) {
            refuse(fmt::format("{} {}", description_, unlessObject));
        }
    }

    // The whole file, whose modes are not "of" anything.
    static Entry file(const Json& json) {
        Entry file(json, "the file", "must hold an object");
        file.isFile_ = true;
        return file;
    }

    const std::string& description() const { return description_; }

    // How a part of this entry is named: "slot 7" of a stage gives "slot 7 of BOSS of LEVEL 01 of EASY".
    std::string part(std::string_view name) const {
        return isFile_ ? std::string(name) : fmt::format("{} of {}", name, description_);
    }

    const Json* find(const char* key) const {
        const auto value = json_.find(key);
        return value == json_.end() ? nullptr : &*value;
    }

    const Json& field(const char* key) const {
        if (const Json* value = find(key)) {
            return *value;
        }
        refuse(fmt::format("{} has no {}", description_, key));
    }

    [[noreturn]] void refuseField(const char* key, std::string_view expectation) const {
        refuse(fmt::format("the {} of {} must be {}", key, description_, expectation));
    }

    std::string text(const char* key) const {
        const Json& value = field(key);
        if (!value.is_string()) {
            refuseField(key, "a text in quotes");
        }
        return value.get<std::string>();
    }

    const Json& list(const char* key, std::string_view expectation) const {
        const Json& value = field(key);
        if (!value.is_array()) {
            refuseField(key, expectation);
        }
        return value;
    }

    std::optional<double> optionalNumber(const char* key, double lowest, double highest) const {
        const Json* value = find(key);
        if (value && (!value->is_number() || value->get<double>() < lowest || value->get<double>() > highest)) {
            refuseField(key, fmt::format("a number from {} to {}", lowest, highest));
        }
        return value ? std::optional(value->get<double>()) : std::nullopt;
    }

    std::optional<bool> optionalFlag(const char* key) const {
        const Json* value = find(key);
        if (value && !value->is_boolean()) {
            refuseField(key, "true or false");
        }
        return value ? std::optional(value->get<bool>()) : std::nullopt;
    }

private:
    const Json& json_;
    std::string description_;
    bool isFile_ = false;
};

// Reads the list `key` of `parent`: at least one record, each with a name of its own. `kind` is what one of them is
// called while its name is unknown.
template <typename Read>
auto readNamedList(const Entry& parent, const char* key, const char* kind, Read read) {
    const Json& list = parent.list(key, "a list");
    if (list.empty()) {
        refuse(fmt::format("{} has no {}", parent.description(), key));
    }
    using Record = decltype(read(parent));
    std::vector<Record> records;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const Entry placed(list[index], parent.part(fmt::format("{} {}", kind, index + 1)));
        const std::string name = placed.text("name");
        // It is shown on a button, and names the entry in every complaint, which must stay one line.
        if (name.empty() || std::ranges::any_of(name, [](unsigned char c) { return std::iscntrl(c); })) {
            placed.refuseField("name", "a text in quotes, not empty and on one line");
        }
        if (std::ranges::find(records, name, &Record::name) != records.end()) {
            refuse(fmt::format("{} has two {} named {}", parent.description(), key, name));
        }
        records.push_back(read(Entry(list[index], parent.part(name))));
        records.back().name = name;
    }
    return records;
}

TiledFormationDetails readSlot(const Entry& entry) {
    TiledFormationDetails slot;
    slot.tiledLuaFilePathAndFileName = entry.text("tiledLuaFilePathAndFileName");
    slot.millisecondsPerTiledRow = entry.optionalNumber("millisecondsPerTiledRow", SHORTEST_ROW_TIME, LONGEST_ROW_TIME);
    if (const Json* tint = entry.find("tint")) {
        if (!tint->is_string() || !graphicsUtils::isTint(tint->get<std::string>())) {
            entry.refuseField("tint", "six hexadecimal digits, as in \"#0F0032\"");
        }
        slot.tint = tint->get<std::string>();
    }
    slot.activateAllInitially = entry.optionalFlag("activateAllInitially");
    slot.nonAutoProgressBar = entry.optionalFlag("nonAutoProgressBar").value_or(false);
    slot.scale = entry.optionalFlag("scale").value_or(false);
    return slot;
}

FormationSlots readSlots(const Entry& stage) {
    constexpr char KEY[] = "tiledFormationDetails";
    constexpr char EXPECTATION[] = "a list of seven slots";
    FormationSlots slots;
    const Json& list = stage.list(KEY, EXPECTATION);
    if (list.size() != slots.size()) {
        stage.refuseField(KEY, EXPECTATION);
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const std::string place = stage.part(fmt::format("slot {}", index + 1));
        const bool isPlanets = index == FAR_PLANETS_SLOT || index == NEAR_PLANETS_SLOT;
        if (!list[index].is_null()) {
            slots[index] =
                readSlot(Entry(list[index], place, isPlanets ? "must be an object or null" : "must be an object"));
        } else if (!isPlanets) {
            refuse(fmt::format("{} is empty, which only the planet slots {} and {} may be", place, FAR_PLANETS_SLOT + 1,
                               NEAR_PLANETS_SLOT + 1));
        }
    }
    return slots;
}

std::vector<std::string> readTracks(const Entry& stage) {
    constexpr char KEY[] = "trackPathAndFileNames";
    constexpr char EXPECTATION[] = "a list of one to three file paths";
    const Json& list = stage.list(KEY, EXPECTATION);
    if (list.empty() || list.size() > MAXIMUM_NUMBER_OF_TRACKS || !std::ranges::all_of(list, &Json::is_string)) {
        stage.refuseField(KEY, EXPECTATION);
    }
    return list.get<std::vector<std::string>>();
}

StarScoreCutOffs readCutOffs(const Entry& stage) {
    constexpr char KEY[] = "starScoreCutOffPercentages";
    constexpr char EXPECTATION[] = "a list of three fractions from 0 to 1 in ascending order";
    const Json& list = stage.list(KEY, EXPECTATION);
    StarScoreCutOffs cutOffs{};
    if (list.size() != cutOffs.size() || !std::ranges::all_of(list, &Json::is_number)) {
        stage.refuseField(KEY, EXPECTATION);
    }
    list.get_to(cutOffs);
    if (!std::ranges::is_sorted(cutOffs) || cutOffs.front() < 0 || cutOffs.back() > 1) {
        stage.refuseField(KEY, EXPECTATION);
    }
    return cutOffs;
}

StageRecord readStage(const Entry& entry) {
    StageRecord stage;
    stage.tiledFormationDetails = readSlots(entry);
    stage.trackPathAndFileNames = readTracks(entry);
    stage.starScoreCutOffPercentages = readCutOffs(entry);
    // Anything but true, absent included, leaves the stage out of play.
    const Json* enabled = entry.find("enabled");
    stage.enabled = enabled && *enabled == Json(true);
    return stage;
}

LevelRecord readLevel(const Entry& entry) {
    return {.stages = readNamedList(entry, "stages", "stage", readStage)};
}

ModeRecord readMode(const Entry& entry) {
    return {.levels = readNamedList(entry, "levels", "level", readLevel)};
}

bool hasEnabledStage(const ModeRecord& mode) {
    return std::ranges::any_of(
        mode.levels, [](const LevelRecord& level) { return std::ranges::any_of(level.stages, &StageRecord::enabled); });
}

} // namespace

Structure parseStructure(const Json& json) {
    Structure structure{readNamedList(Entry::file(json), "modes", "mode", readMode)};
    if (!std::ranges::any_of(structure.modes, hasEnabledStage)) {
        refuse("no stage is enabled");
    }
    return structure;
}

} // namespace kelbrin::vorthane
