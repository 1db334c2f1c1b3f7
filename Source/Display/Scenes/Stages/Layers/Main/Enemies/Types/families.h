// Each family keeps its class and its table of kinds in a file of its own, and shows only how to enter them in the
// class table.
#pragma once

#include "Display/Scenes/Stages/Formations/classMapping.h"
#include "Specifications/layerSettings.h"

namespace kelbrin::vorthane {

void addRammers(ClassMapping& classes);
void addShooters(ClassMapping& classes);
void addBombers(ClassMapping& classes);
void addBarriers(ClassMapping& classes);
void addBarrierHarriers(ClassMapping& classes);
void addMarkers(ClassMapping& classes);

// Enters every row of a family's table under its `tiledName`, to be made as an `Object`.
template <class Object, class Table>
void addKinds(ClassMapping& classes, const Table& kinds) {
    for (const auto& kind : kinds) {
        classes.emplace(kind.tiledName, [&kind](StageContext& context, const EnemyParameters& parameters) {
            return std::make_shared<Object>(context, kind, parameters);
        });
    }
}

// The belt reaches an enemy or a marker in the middle of its row.
inline void calculateAndSetYActivate(FormationObject& object, int tiledRow) {
    object.tiledRow = tiledRow;
    object.yActivate = (0.5 - tiledRow) * MAIN_LAYER.VERTICAL_PIXELS_PER_TILED_ROW;
}

} // namespace kelbrin::vorthane
