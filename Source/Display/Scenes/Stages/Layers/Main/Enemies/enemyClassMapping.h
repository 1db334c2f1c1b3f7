// The enemies' and the markers' rows of the class table.
#pragma once

#include "Display/Scenes/Stages/Formations/classMapping.h"

namespace kelbrin::vorthane {

ClassMapping enemyClassMapping();

} // namespace kelbrin::vorthane
