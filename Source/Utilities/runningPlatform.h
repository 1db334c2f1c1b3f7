// The system that the game is running on, whatever the build was made for.
#pragma once

#include "Platform/Services/device.h"

namespace kelbrin::vorthane {

inline bool runsOnIOS(const Device& device) {
    return device.platformName == "iPhone OS";
}

inline bool runsOnAndroid(const Device& device) {
    return device.platformName == "Android";
}

} // namespace kelbrin::vorthane
