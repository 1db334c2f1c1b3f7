#pragma once

#include "Display/Scenes/Menus/menuSceneComposer.h"
#include "Display/Scenes/Sequences/StageDead/stageDeadWorker.h"
#include "Display/Scenes/Sequences/StageLoad/stageLoadWorker.h"
#include "Display/Scenes/Sequences/StageWin/stageWinWorker.h"
#include "Display/Scenes/Sequences/displayCache.h"
#include "Display/Scenes/Stages/Formations/tiledTranslationUtils.h"
#include "Display/Scenes/Stages/stageSceneComposer.h"
#include "Display/UpperHud/upperHud.h"
#include "Display/displayDirector.h"
#include "Display/installCheck.h"
#include "Display/startUp.h"
#include "Platform/application.h"

namespace kelbrin::vorthane {

// What a host needs to know to run the game.
Application describeApplication();

// The root of the game: its single instances, built in order, each handed the ones it uses. Only the entry point, the
// pilot and the tests hold one.
class Game {
public:
    // Throws FatalError if the game's data is unusable or its settings cannot be stored.
    explicit Game(Engine& engine, const BuildFlags& flags = {});
    ~Game();

    // From here on the engine's ticks and touches drive everything.
    void prepareAndBootstrap();

    Engine& engine;
    Core core;
    const ClassMapping CLASS_MAPPING;
    const DisplayLayers layers;
    TiledTranslationUtils tiledTranslationUtils;
    NonStageMusic titleMusic;
    Background background;
    UpperHud upperHud;
    MenuCommon menuCommon;
    DisplayCache displayCache;
    StageLoadWorker stageLoadWorker;
    StageWinWorker stageWinWorker;
    StageDeadWorker stageDeadWorker;
    StageSceneComposer stageSceneComposer;
    DisplayDirector displayDirector;
    // It and the director refer to each other; neither uses the other before the bootstrap.
    MenuSceneComposer menuSceneComposer;
    InstallCheck installCheck;
    StartUp startUp;

private:
    SequenceContext sequenceContext();
};

} // namespace kelbrin::vorthane
