/*
 * Builds the player's sheet by handing one object, set up here, to each add function in turn.
 */
#include "Fleet/fleetSheet.h"

#include "Craft/materials.h"

namespace art {

Sheet fleetSheet() {
    Sheet sheet{.folder = "fleet", .name = "theFleet", .width = 1024, .scale = CRAFT_SCALE};
    for (const auto add : {addHull, addGuns, addEngines, addWeapons, addPods, addHudMarks})
        add(sheet);
    return sheet;
}

} // namespace art
