/*
 * Builds a fresh class table on each call by passing it from family to family, so that each enters
 * its own rows.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/enemyClassMapping.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"

namespace kelbrin::vorthane {

ClassMapping enemyClassMapping() {
    ClassMapping classes;
    addRammers(classes);
    addShooters(classes);
    addBombers(classes);
    addBarriers(classes);
    addBarrierHarriers(classes);
    addMarkers(classes);
    return classes;
}

} // namespace kelbrin::vorthane
