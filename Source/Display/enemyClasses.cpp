/*
 * Builds one table for the caller by taking the enemy mapping and merging the boss mapping into
 * it.
 */
#include "Display/enemyClasses.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossClassMapping.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/enemyClassMapping.h"

namespace kelbrin::vorthane {

ClassMapping enemyClasses() {
    ClassMapping classes = enemyClassMapping();
    classes.merge(bossClassMapping());
    return classes;
}

} // namespace kelbrin::vorthane
