// How the formation reader makes the objects of an enemy layer without knowing their classes.
#pragma once

#include "Display/Scenes/Stages/Formations/formationObject.h"
#include "Display/Scenes/Stages/Formations/mapFault.h"
#include "Utilities/pathAndFiringUtils.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kelbrin::vorthane {

struct StageContext;

// An object's row and properties. A boss is given its row alone.
struct EnemyParameters {
    int tiledRow = 1;
    // The path variant.
    int p = 0;
    // A barrier's loop repeats or a marker's hint, as the map has it.
    std::optional<std::string> r;
    // A preset firing variant; never there together with `firingToggles`.
    std::optional<int> fv;
    std::optional<FiringToggles> firingToggles;
    // The speed choice.
    int s = 1;
    // The projectile speed category.
    int ps = 2;
};

// The parameters come from a file, so a factory checks them. It rejects an object by throwing MapFault with the reason,
// which the reader prints before it goes on without that object.
using EnemyFactory = std::function<std::shared_ptr<FormationObject>(StageContext&, const EnemyParameters&)>;

// By the object's name in the map.
using ClassMapping = std::map<std::string, EnemyFactory, std::less<>>;

} // namespace kelbrin::vorthane
