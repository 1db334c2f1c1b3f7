// The formation reader: turns a formation map into the objects of a layer. A bad object is skipped with a printed line;
// a map that cannot be played at all is a FatalError.
#pragma once

#include "Display/Scenes/Stages/Formations/classMapping.h"
#include "Display/Scenes/Stages/Formations/formationObject.h"
#include "Display/Scenes/Stages/Formations/tiledLayer.h"
#include "Display/Scenes/Stages/Formations/tiledMap.h"
#include "Platform/engine.h"
#include "Systems/powerUpSystem.h"
#include "Utilities/logging.h"
#include "Utilities/spriteUtils.h"

#include <map>

namespace kelbrin::vorthane {

class Translation;

// A slot of a stage, the menu background or a mode's end, and the map that it names.
struct FormationSlot {
    TiledFormationDetails details;
    bool isMainLayer = false;
};

struct TiledTranslationComplete {
    int tiledLayerIndex = 0;
    TiledFormation formation;
};

class TiledTranslationUtils {
public:
    TiledTranslationUtils(Engine& engine, SpriteUtils& spriteUtils, const PowerUpSystem& powerUpSystem,
                          const Logging& logging);

    TiledFormation translateTiledTableSynchronously(const TiledLayer& layer);
    // Works in slices, so as not to stall a frame, and then sends TiledTranslationComplete: never from inside this
    // call, and not at all if `owner` ends first.
    void translateTiledTableAsynchronously(Owner& owner, const TiledLayer& layer);

    // Reads each map that the slots name, once, checks it for every slot that names it, and lets it go: a map is kept
    // only from the first time that a layer plays it. Throws the FatalError that a translation in that slot would for a
    // map that cannot be played at all; a fault of one item, which only skips that item, goes untold. The main layers'
    // items are made by `classes`.
    void check(const std::vector<FormationSlot>& slots, const ClassMapping& classes);

private:
    struct PreparedMap {
        const TiledMap& map;
        SharedImageSheet tileSheet;
    };

    Translation startTranslation(const TiledLayer& layer);
    // Throws FatalError, naming the map.
    PreparedMap prepare(const std::string& modulePath, bool isMainLayer);
    const TiledMap& load(const std::string& modulePath);
    // Throws MapFault or FatalError.
    TiledMap read(const std::string& file) const;

    Engine& engine_;
    SpriteUtils& spriteUtils_;
    const PowerUpSystem& powerUpSystem_;
    const Logging& logging_;
    std::map<std::string, TiledMap> maps_;
};

} // namespace kelbrin::vorthane
