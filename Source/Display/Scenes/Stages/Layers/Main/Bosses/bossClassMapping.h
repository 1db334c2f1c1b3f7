// The bosses' rows of the class table.
#pragma once

#include "Display/Scenes/Stages/Formations/classMapping.h"

namespace kelbrin::vorthane {

// Each factory makes a fresh boss, with the strength of the mode in force.
ClassMapping bossClassMapping();

} // namespace kelbrin::vorthane
