/*
 * Builds all the rules in one initializer list, starting with the data files and handing earlier
 * members to later ones. Members are initialized in the order in which core.h declares them,
 * whatever the order here, so a new member must be declared after everything its constructor
 * reads.
 */
#include "Systems/core.h"

#include "Systems/globalsSetUp.h"
#include "Utilities/runningPlatform.h"

#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {

// The data store precedes `globals`, whose set-up reads and stores the graphics setting through
// it, and `spriteUtils` follows because it takes the image path. `gameLoop` keeps a reference to
// its factory, which is destroyed after it.
Core::Core(Engine& engine, const BuildFlags& flags)
    // clang-format off
    : deployment(parseDeployment(engine.assets.read(DEPLOYMENT_FILE), runsOnAndroid(engine.device))),
      gameStructure(parseStructure(engine.assets.readJson(STRUCTURE_FILE))),
      gameConstants(engine.display.screen().actualContentHeight),
      logging(engine.console, flags),
      dummyAnalytics(engine.console, flags),
      networkUtils(engine.services.system, deployment.connectivityProbeHost),
      generalDataStore(engine.documents, engine.console, gameStructure, dummyAnalytics),
      globals(setUpGlobals(flags, engine, generalDataStore)),
      spriteUtils(engine.assets, engine.display, globals.IMAGE_PATH),
      highScoreSystem(engine.documents, engine.services.system, engine.console, gameStructure, dummyAnalytics),
      sounds(engine.mixer, engine.console, globals),
      audioDirector(engine.owner, engine.mixer, generalDataStore, sounds),
      gameLoopFactory(engine.owner, engine.graveyard),
      gameLoop(gameLoopFactory, engine.graveyard),
      powerUpSystem(engine.owner, gameConstants, gameLoop),
      progressSystem(engine.events),
      scoringSystem(engine.events, gameConstants),
      onlineGamingService(engine.owner, engine.services.gameNetwork, engine.device, flags, deployment),
      achievementsChecker(generalDataStore),
      applicationStore(engine.owner, generalDataStore, deployment.applicationIdentifier) {}
// clang-format on

} // namespace kelbrin::vorthane
