#include "Display/enemyClasses.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/enemyClassMapping.h"

namespace kelbrin::vorthane {

ClassMapping enemyClasses() {
    ClassMapping classes = enemyClassMapping();
    return classes;
}

} // namespace kelbrin::vorthane
