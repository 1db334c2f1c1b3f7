/*
 * Flattens the nested modes, levels and stages once, at construction, into a play order and a set
 * of key texts. Lookups by name descend the nested records, while searches for a following stage
 * walk the flat order and then ask the records whether a stage is enabled. Found results point
 * into the records held here, so they must not outlive this object.
 */
#include "Specifications/gameStructure.h"

#include <algorithm>

namespace kelbrin::vorthane {
namespace {

template <typename Record>
Found<Record> findByName(const std::vector<Record>& records, std::string_view name) {
    const auto found = std::ranges::find(records, name, &Record::name);
    if (found == records.end()) {
        return {};
    }
    // Positions count from 1: the third record gives 3, and 0 goes with a null record.
    return {&*found, static_cast<int>(found - records.begin()) + 1};
}

} // namespace

GameStructure::GameStructure(Structure structure) : structure_(std::move(structure)) {
    for (const ModeRecord& mode : structure_.modes) {
        for (const LevelRecord& level : mode.levels) {
            for (const StageRecord& stage : level.stages) {
                // Disabled stages are listed too, so the search for a successor can start from
                // one.
                playOrder_.push_back({mode.name, level.name, stage.name});
                stageKeys_.insert(playOrder_.back().text());
            }
        }
    }
}

Found<ModeRecord> GameStructure::getMode(std::string_view modeName) const {
    return findByName(structure_.modes, modeName);
}

Found<LevelRecord> GameStructure::getLevel(std::string_view modeName, std::string_view levelName) const {
    const auto mode = getMode(modeName);
    return mode ? findByName(mode->levels, levelName) : Found<LevelRecord>{};
}

Found<StageRecord> GameStructure::getStage(const StageKey& stage) const {
    const auto level = getLevel(stage.modeName, stage.levelName);
    return level ? findByName(level->stages, stage.stageName) : Found<StageRecord>{};
}

StageKey GameStructure::getNamesOfComponentsOfFirstStage() const {
    // Dereferenced without a check, which relies on at least one stage being enabled.
    return *firstEnabledFrom(playOrder_.begin());
}

std::optional<StageKey> GameStructure::getNamesOfComponentsOfNextStage(const StageKey& stage) const {
    const auto next = nextEnabledAfter(stage);
    // The play order runs on across modes: after the last enabled stage of one mode, the search
    // lands in a later one, which counts here as no next stage.
    if (next == playOrder_.end() || next->modeName != stage.modeName) {
        return std::nullopt;
    }
    return *next;
}

StageKey GameStructure::getNamesOfComponentsOfNextStageCyclically(const StageKey& stage) const {
    const auto next = nextEnabledAfter(stage);
    // A key that is not in the play order also leads to the first stage.
    return next == playOrder_.end() ? getNamesOfComponentsOfFirstStage() : *next;
}

Found<StageRecord> GameStructure::getNextStage(const StageKey& stage) const {
    const auto next = getNamesOfComponentsOfNextStage(stage);
    return next ? getStage(*next) : Found<StageRecord>{};
}

bool GameStructure::isLastStageInMode(const StageKey& stage) const {
    return !getNamesOfComponentsOfNextStage(stage);
}

GameStructure::PlayOrder::const_iterator GameStructure::nextEnabledAfter(const StageKey& stage) const {
    const auto current = std::ranges::find(playOrder_, stage);
    // An unknown stage stays at the end, as stepping one past it would be invalid.
    return current == playOrder_.end() ? current : firstEnabledFrom(current + 1);
}

GameStructure::PlayOrder::const_iterator GameStructure::firstEnabledFrom(PlayOrder::const_iterator start) const {
    // Keys in the play order were built from these same records, so getStage finds each of them.
    return std::find_if(start, playOrder_.end(), [this](const StageKey& stage) { return getStage(stage)->enabled; });
}

} // namespace kelbrin::vorthane
