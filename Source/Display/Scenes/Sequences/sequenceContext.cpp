/*
 * Gathers references to the engine, the systems of a Core, the menu, the cache and two layers, so
 * that a sequence can be given one argument. Nothing is copied or owned here, so all of them must
 * outlive the context.
 */
#include "Display/Scenes/Sequences/sequenceContext.h"

#include "Systems/core.h"

namespace kelbrin::vorthane {

SequenceContext SequenceContext::of(Engine& engine, Core& core, MenuCommon& menuCommon, DisplayCache& displayCache,
                                    Group& transitionLayer, Group& modalLayer) {
    // Designated initialisers have to follow the order of the struct's members, so a new member
    // goes in the same place in both.
    return {.engine = engine,
            .globals = core.globals,
            .deployment = core.deployment,
            .gameStructure = core.gameStructure,
            .dummyAnalytics = core.dummyAnalytics,
            .networkUtils = core.networkUtils,
            .generalDataStore = core.generalDataStore,
            .highScoreSystem = core.highScoreSystem,
            .spriteUtils = core.spriteUtils,
            .sounds = core.sounds,
            .audioDirector = core.audioDirector,
            .powerUpSystem = core.powerUpSystem,
            .scoringSystem = core.scoringSystem,
            .onlineGamingService = core.onlineGamingService,
            .achievementsChecker = core.achievementsChecker,
            .menuCommon = menuCommon,
            .displayCache = displayCache,
            .transitionLayer = transitionLayer,
            .modalLayer = modalLayer};
}

} // namespace kelbrin::vorthane
