// The range check for the numbers that a formation map gives its enemies.
#pragma once

#include "Display/Scenes/Stages/Formations/mapFault.h"

#include <fmt/core.h>

#include <string_view>

namespace kelbrin::vorthane {

// Gives `value` back, or throws a MapFault that begins with `subject`.
inline int checkedProperty(std::string_view subject, int value, int least, int most) {
    if (value < least || value > most) {
        throw MapFault(fmt::format("{} is {}, but must be from {} to {}.", subject, value, least, most));
    }
    return value;
}

} // namespace kelbrin::vorthane
