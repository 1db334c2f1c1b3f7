#pragma once

#include "Display/Scenes/Stages/Formations/classMapping.h"

namespace kelbrin::vorthane {

// Everything that an enemy map may name. It is put together here because the formation reader lies below both the
// enemies and the bosses.
ClassMapping enemyClasses();

} // namespace kelbrin::vorthane
