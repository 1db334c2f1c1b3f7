/*
 * Builds the full key lists by crossing the modes, levels and stages of the header, in the order
 * of those arrays.
 */
#include "Specifications/Mappings/gameServiceKeys.h"

namespace kelbrin::vorthane::gameServiceKeys {

// 3 modes by 3 levels by 6 stages give 54 keys.
std::vector<std::string> leaderboards() {
    std::vector<std::string> keys;
    for (const char* mode : MODES) {
        for (const char* level : LEVELS) {
            for (const char* stage : STAGES) {
                keys.push_back(StageKey{mode, level, stage}.text());
            }
        }
    }
    return keys;
}

// Each mode gives one key per level and then one for mastering it: 3 × (3 + 1) = 12.
std::vector<std::string> achievements() {
    std::vector<std::string> keys;
    for (const char* mode : MODES) {
        for (const char* level : LEVELS) {
            keys.push_back(levelCompleted(mode, level));
        }
        keys.push_back(modeMastered(mode));
    }
    return keys;
}

} // namespace kelbrin::vorthane::gameServiceKeys
