#pragma once

#include "Platform/Display/screen.h"
#include "Platform/Input/keyFingers.h"

namespace kelbrin {

// What a host has to know of the application it runs.
struct Application {
    std::string organisation;
    std::string title;
    std::string version;
    Screen screen;
    // Starts with "Assets/".
    std::string fontPath;
    std::vector<KeyBinding> keys;
};

} // namespace kelbrin
