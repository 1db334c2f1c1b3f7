// The formation reader: turns a formation map into the objects of a layer. A bad object is skipped with a printed line;
// a map that cannot be played at all is a FatalError.
#pragma once

#include "Display/Scenes/Stages/Formations/formationObject.h"
#include "Display/Scenes/Stages/Formations/tiledLayer.h"
#include "Display/Scenes/Stages/Formations/tiledMap.h"
#include "Platform/engine.h"
#include "Systems/powerUpSystem.h"
#include "Utilities/logging.h"
#include "Utilities/spriteUtils.h"

namespace kelbrin::vorthane {

class Translation;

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

private:
    Translation startTranslation(const TiledLayer& layer);
    const TiledMap& load(const std::string& modulePath);

    Engine& engine_;
    SpriteUtils& spriteUtils_;
    const PowerUpSystem& powerUpSystem_;
    const Logging& logging_;
    std::map<std::string, TiledMap> maps_;
};

} // namespace kelbrin::vorthane
