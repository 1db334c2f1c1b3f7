/*
 * Bundles references to the engine, the systems in Core, the formation reader and the class
 * mapping, so that one value can be handed to every stage. No system is copied, so all of them
 * have to outlive the bundle and its copies.
 */
#include "Display/Scenes/Stages/stageContext.h"

#include "Systems/core.h"

namespace kelbrin::vorthane {

StageServices StageServices::of(Engine& engine, Core& core, TiledTranslationUtils& reader,
                                const ClassMapping& classes) {
    return {.engine = engine,
            .globals = core.globals,
            .gameConstants = core.gameConstants,
            .spriteUtils = core.spriteUtils,
            .sounds = core.sounds,
            .audioDirector = core.audioDirector,
            .currentGameLoop = core.gameLoop,
            .powerUpSystem = core.powerUpSystem,
            .progressSystem = core.progressSystem,
            .scoringSystem = core.scoringSystem,
            .tiledTranslationUtils = reader,
            .classMapping = classes};
}

} // namespace kelbrin::vorthane
