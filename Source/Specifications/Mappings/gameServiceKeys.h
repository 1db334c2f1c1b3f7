// The game's own keys for its leaderboards and achievements. Training stages have neither.
#pragma once

#include "Specifications/stageKey.h"

#include <array>
#include <string>
#include <vector>

namespace kelbrin::vorthane::gameServiceKeys {

// These spellings become part of the keys by which issued identifiers are looked up, so changing
// one here means changing it there too.
inline constexpr std::array MODES = {"EASY", "NORMAL", "EXTREME"};
inline constexpr std::array LEVELS = {"LEVEL 01", "LEVEL 02", "LEVEL 03"};
inline constexpr std::array STAGES = {"STAGE 01", "STAGE 02", "STAGE 03", "STAGE 04", "STAGE 05", "BOSS"};

// "EASY" and "LEVEL 01" give "COMPLETED-EASY-LEVEL 01".
inline std::string levelCompleted(const std::string& modeName, const std::string& levelName) {
    return "COMPLETED-" + modeName + '-' + levelName;
}

// "EASY" gives "EASY-3 STARS-ALL"; the 3 is fixed text, not a count of LEVELS.
inline std::string modeMastered(const std::string& modeName) {
    return modeName + "-3 STARS-ALL";
}

std::vector<std::string> leaderboards();
std::vector<std::string> achievements();

} // namespace kelbrin::vorthane::gameServiceKeys
