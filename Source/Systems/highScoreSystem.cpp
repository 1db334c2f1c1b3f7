/*
 * Keeps the high scores of each stage in a scores file and works out where a new score would rank.
 * Entries are JSON records that carry the names of their stage, so one file serves all stages.
 * Reading goes through `getHighScores`, on which the ranking is built; adding and resetting both
 * save the file and log an event.
 */
#include "Systems/highScoreSystem.h"

#include "Persistence/storedValues.h"
#include "Specifications/gameConstants.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;

// The fields of an entry that name its stage.
constexpr const char* STAGE_FIELDS[] = {"mode", "level", "stage"};

// Serves both as the key for looking up a stage's scores and as the start of a new entry. Its
// field names must match `STAGE_FIELDS`, from which the scores file builds its keys.
Json recordFor(const StageKey& stage) {
    return {{"mode", stage.modeName}, {"level", stage.levelName}, {"stage", stage.stageName}};
}

// Beside what every scores file asks of an entry: the names of its stage are texts, and it has the player's initials.
bool isComplete(const Json& entry) {
    const auto isText = [&](const char* field) { return storedValues::field(entry, field).is_string(); };
    return std::ranges::all_of(STAGE_FIELDS, isText) &&
           storedValues::initials(storedValues::field(entry, "initials")).has_value();
}

} // namespace

// The `isOwnKey` callback holds `gameStructure` by reference, so the structure must outlive this
// object.
HighScoreSystem::HighScoreSystem(Documents& documents, const System& system, Console& console,
                                 const GameStructure& gameStructure, DummyAnalytics& analytics)
    : scoresFile_(documents, system, console,
                  {.maxScores = MAXIMUM_NUMBER_OF_HIGH_SCORES_PER_STAGE,
                   .levelKeyFrom = {std::begin(STAGE_FIELDS), std::end(STAGE_FIELDS)},
                   .isOwnKey = [&gameStructure](std::string_view key) { return gameStructure.hasStageKey(key); },
                   .isComplete = isComplete}),
      analytics_(analytics) {}

void HighScoreSystem::prepare() {
    scoresFile_.setup();
    scoresFile_.save();
}

void HighScoreSystem::reset() {
    analytics_.logEvent("RESET_HIGH_SCORES");
    scoresFile_.clearAll();
    prepare();
}

std::vector<HighScore> HighScoreSystem::getHighScores(const StageKey& stage) const {
    std::vector<HighScore> highScores;
    for (const Json& entry : scoresFile_.localScores(recordFor(stage))) {
        // Only whole entries are listed.
        highScores.push_back(
            {entry.at("initials").get<std::string>(), entry.at("score").get<double>(), ScoresFile::timestampOf(entry)});
    }
    return highScores;
}

HighScoreRank HighScoreSystem::calculateWouldBeHighScoreRank(const StageKey& stage, double score) const {
    // Against 900, 700, 700 and 500, a score of 700 has three unbeaten entries and ranks 4. In a
    // full table whose entries all reach the score, the rank exceeds the maximum and the empty
    // result is returned.
    const auto isUnbeaten = [&](const HighScore& entry) { return entry.score >= score; };
    const int rank = 1 + static_cast<int>(std::ranges::count_if(getHighScores(stage), isUnbeaten));
    if (score < MINIMUM_SCORE_TO_QUALIFY_FOR_HIGH_SCORE || rank > MAXIMUM_NUMBER_OF_HIGH_SCORES_PER_STAGE) {
        return {};
    }
    return {rank, ordinalOf(rank)};
}

void HighScoreSystem::addHighScore(const StageKey& stage, double score, const std::string& initials) {
    // Ranked before the entry is added; afterwards the score would count itself as unbeaten, and
    // the first score of a stage would be logged as second.
    const int rank = calculateWouldBeHighScoreRank(stage, score).rank;
    Json record = recordFor(stage);
    record["score"] = score;
    record["initials"] = initials;
    scoresFile_.add(std::move(record));
    scoresFile_.save();
    analytics_.logEvent("ADD_HIGH_SCORE", {{"modeName", stage.modeName},
                                           {"levelName", stage.levelName},
                                           {"stageName", stage.stageName},
                                           {"score", score},
                                           {"rank", rank}});
}

// Goes by the whole number, not its last digit, which suits ranks up to 20.
std::string HighScoreSystem::ordinalOf(int rank) {
    return std::to_string(rank) + (rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th");
}

} // namespace kelbrin::vorthane
