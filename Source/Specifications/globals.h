// The application-wide switches.
#pragma once

#include <string>

namespace kelbrin::vorthane {

// Fixed for a build. These are the values of a release.
struct BuildFlags {
    bool IS_IOS = false;
    bool IS_ANDROID = true;
    bool IS_SAMSUNG = false;
    bool IS_HD_AND_SD = false;
    bool IS_SD_ONLY = true;

    bool DEBUGGING = false;
    bool SHOW_PERFORMANCE_INFO = false;
    bool SHOW_STAGE_INFO = false;
    bool ALL_STAGES_UNLOCKED = false;
};

inline constexpr int PROFILE_LOW = 1;
inline constexpr int PROFILE_MEDIUM = 2;
inline constexpr int PROFILE_HIGH = 3;

struct Globals : BuildFlags {
    std::string VERSION_STRING;
    // The graphics profile. It alone changes while the game runs, in the performance menu.
    int PROFILE_ID_LAYERS = PROFILE_HIGH;
    int PROFILE_ID_ASSETS = PROFILE_HIGH;
    // The folder of the sheet images, with its final "/".
    std::string IMAGE_PATH;
    // How far down the screen the root group's origin lies: subtract it from a height that is meant on the screen.
    double Y_ORIGIN = 0;
};

} // namespace kelbrin::vorthane
