// What the menu screens work with.
#pragma once

#include "Display/Background/background.h"
#include "Systems/core.h"
#include "Widgets/Menus/menuCommon.h"

namespace kelbrin::vorthane {

// What the screens ask of the display director.
class StageInPlay {
public:
    virtual ~StageInPlay() = default;

    // When true, the first line of the main menu sends GameContinue instead of starting a stage by
    // its names.
    virtual bool isPossibleToContinueExitedStage() const = 0;
    // The stage in play or last played; absent until the first one starts.
    virtual std::optional<StageKey> currentStage() const = 0;
};

// Holds nothing but references, so a copy shares the same systems, and what they refer to has to
// outlive every copy. The const members can only be read through the context.
struct MenuContext {
    Engine& engine;
    const Deployment& deployment;
    const GameStructure& gameStructure;
    Globals& globals;
    DummyAnalytics& dummyAnalytics;
    NetworkUtils& networkUtils;
    GeneralDataStore& generalDataStore;
    const HighScoreSystem& highScoreSystem;
    AudioDirector& audioDirector;
    OnlineGamingService& onlineGamingService;
    ApplicationStore& applicationStore;
    MenuCommon& menuCommon;
    Background& background;
    const StageInPlay& displayDirector;

    // Takes most of the systems from core and adds the four objects that are passed beside it.
    static MenuContext of(Engine& engine, Core& core, MenuCommon& menuCommon, Background& background,
                          const StageInPlay& displayDirector) {
        // Filled by position, so this order has to follow that of the members above. A new
        // reference member needs its entry here too, or this does not compile.
        return {engine,
                core.deployment,
                core.gameStructure,
                core.globals,
                core.dummyAnalytics,
                core.networkUtils,
                core.generalDataStore,
                core.highScoreSystem,
                core.audioDirector,
                core.onlineGamingService,
                core.applicationStore,
                menuCommon,
                background,
                displayDirector};
    }
};

} // namespace kelbrin::vorthane
