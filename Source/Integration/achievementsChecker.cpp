/*
 * Recomputes the whole list from the stored star scores at each call and remembers nothing, so
 * achievements earned earlier are returned again. A mastered mode also brings the achievements of
 * its levels, as three stars satisfy the one-star test.
 */
#include "Integration/achievementsChecker.h"

#include "Specifications/Mappings/gameServiceKeys.h"

#include <algorithm>

namespace kelbrin::vorthane {

std::vector<std::string> AchievementsChecker::checkForAchievements() const {
    using namespace gameServiceKeys;

    const GeneralDataStore::StarScores starScores = generalDataStore_.getStarScoresForAllStages();
    const auto everyStageHas = [&](int stars, const char* mode, const char* level) {
        return std::ranges::all_of(STAGES, [&](const char* stage) {
            const auto found = starScores.find(StageKey{mode, level, stage}.text());
            // A stage without a stored score fails the test, so a single unplayed stage holds back
            // its level and its mode.
            return found != starScores.end() && found->second >= stars;
        });
    };

    std::vector<std::string> earned;
    for (const char* mode : MODES) {
        for (const char* level : LEVELS) {
            if (everyStageHas(1, mode, level)) {
                earned.push_back(levelCompleted(mode, level));
            }
        }
    }
    for (const char* mode : MODES) {
        if (std::ranges::all_of(LEVELS, [&](const char* level) { return everyStageHas(3, mode, level); })) {
            earned.push_back(modeMastered(mode));
        }
    }
    return earned;
}

} // namespace kelbrin::vorthane
