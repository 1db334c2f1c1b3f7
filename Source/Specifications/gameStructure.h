// Finds modes, levels and stages by name, and the stage that follows a given one.
#pragma once

#include "Specifications/stageKey.h"
#include "Specifications/structure.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>

namespace kelbrin::vorthane {

// A record of the structure with its position, from 1, in its list. It is used like a pointer to the record.
template <typename Record>
struct Found {
    const Record* record = nullptr;
    int position = 0;

    explicit operator bool() const { return record != nullptr; }
    const Record& operator*() const { return *record; }
    const Record* operator->() const { return record; }
};

class GameStructure {
public:
    // At least one stage must be enabled, which `parseStructure` sees to.
    explicit GameStructure(Structure structure);

    const std::vector<ModeRecord>& modes() const { return structure_.modes; }

    Found<ModeRecord> getMode(std::string_view modeName) const;
    Found<LevelRecord> getLevel(std::string_view modeName, std::string_view levelName) const;
    Found<StageRecord> getStage(const StageKey& stage) const;
    // Whether the text is the key of one of its stages, enabled or not. Quick, since a long file is checked against it
    // key by key.
    bool hasStageKey(std::string_view text) const { return stageKeys_.contains(text); }

    // Where a player without a continue point starts. This and the searches below pass over disabled stages.
    StageKey getNamesOfComponentsOfFirstStage() const;

    std::optional<StageKey> getNamesOfComponentsOfNextStage(const StageKey& stage) const;
    // Goes on into the next mode, and from the last mode to the first.
    StageKey getNamesOfComponentsOfNextStageCyclically(const StageKey& stage) const;
    Found<StageRecord> getNextStage(const StageKey& stage) const;
    bool isLastStageInMode(const StageKey& stage) const;

private:
    using PlayOrder = std::vector<StageKey>;

    PlayOrder::const_iterator nextEnabledAfter(const StageKey& stage) const;
    PlayOrder::const_iterator firstEnabledFrom(PlayOrder::const_iterator start) const;

    Structure structure_;
    PlayOrder playOrder_;
    std::set<std::string, std::less<>> stageKeys_;
};

} // namespace kelbrin::vorthane
