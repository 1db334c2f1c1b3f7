// A gentler, quieter tuning, fixed at EASY's values whatever the mode. The game itself plays by `GameConstants`.
#pragma once

#include "Specifications/gameConstants.h"

namespace kelbrin::vorthane {

struct GameConstantsEasy : GameConstants {
    static constexpr int SOUND_EFFECTS_CHANNEL_LAST = 19;
    static constexpr double SOUND_EFFECTS_VOLUME_ABOVE_WHICH_TO_TRUNCATE = 0.75;
    static constexpr double DEFAULT_SOUND_EFFECTS_VOLUME = 0.45;

    explicit GameConstantsEasy(double actualContentHeight) : GameConstants(actualContentHeight) {
        GameConstants::setGamingMode("EASY");
        GAMING_MODE = "NORMAL";
    }

    void setGamingMode(std::string) = delete;
};

} // namespace kelbrin::vorthane
