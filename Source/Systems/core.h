// The single instances of the rules, built in order. Only the root of the game and test fixtures hold a Core;
// everything else is handed the members that it uses.
#pragma once

#include "Audio/audioDirector.h"
#include "Integration/achievementsChecker.h"
#include "Integration/applicationStore.h"
#include "Integration/onlineGamingService.h"
#include "Platform/engine.h"
#include "Systems/highScoreSystem.h"
#include "Systems/powerUpSystem.h"
#include "Systems/progressSystem.h"
#include "Systems/scoringSystem.h"
#include "Utilities/logging.h"
#include "Utilities/networkUtils.h"
#include "Utilities/spriteUtils.h"

namespace kelbrin::vorthane {

struct Core {
    // Throws FatalError if the game's data is unusable or the settings cannot be stored.
    explicit Core(Engine& engine, const BuildFlags& flags = {});

    const Deployment deployment;
    const GameStructure gameStructure;
    GameConstants gameConstants;
    Logging logging;
    DummyAnalytics dummyAnalytics;
    NetworkUtils networkUtils;

    GeneralDataStore generalDataStore;
    Globals globals;
    SpriteUtils spriteUtils;
    HighScoreSystem highScoreSystem;

    Sounds sounds;
    AudioDirector audioDirector;

    GameLoopFactory gameLoopFactory;
    CurrentGameLoop gameLoop;
    PowerUpSystem powerUpSystem;
    ProgressSystem progressSystem;
    ScoringSystem scoringSystem;

    OnlineGamingService onlineGamingService;
    AchievementsChecker achievementsChecker;
    ApplicationStore applicationStore;
};

} // namespace kelbrin::vorthane
