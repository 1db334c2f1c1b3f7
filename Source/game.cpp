/*
 * Builds the game's objects, wires them together and starts them. The constructor passes earlier
 * members on to later ones, prepareAndBootstrap hands control to the start-up, and the destructor
 * shuts the engine down while the members still exist. The application's description stands apart
 * from this, as the host needs it first.
 */
#include "game.h"

#include "Display/enemyClasses.h"

#include <fmt/core.h>

namespace kelbrin::vorthane {
namespace {

constexpr char TITLE_MUSIC[] = "Assets/Audio/Music/TitleTrack/title.mp3";

// A mouse is one finger, and the game needs two. Escape resumes from the pause menu, and opens it during play.
std::vector<KeyBinding> keyBindings() {
    using enum KeyBinding::Gesture;
    // clang-format off
    return {
        {"Q", "gun1", SwipeUp}, {"W", "gun2", SwipeUp}, {"E", "gun3", SwipeUp}, {"R", "gun4", SwipeUp}, {"T", "gun5", SwipeUp},
        {"A", "gun1", Hold},    {"S", "gun2", Hold},    {"D", "gun3", Hold},    {"F", "gun4", Hold},    {"G", "gun5", Hold},
        {"Escape", "resumeButton", Tap}, {"Escape", "menuButton", Tap},
    };
    // clang-format on
}

} // namespace

// Needs neither an engine nor a Game, so main can open its host with it before either is built.
Application describeApplication() {
    return {.organisation = "Kelbrin",
            .title = "Vorthane",
            .version = VORTHANE_VERSION,
            .screen = {CONTENT_WIDTH, CONTENT_HEIGHT},
            .fontPath = fmt::format("Assets/Fonts/{}.ttf", FONT_NAME),
            .keys = keyBindings()};
}

// Members are built in the order of their declaration in the class, whatever the order here, so
// the two lists should be changed together. StageWinWorker takes the power bar from upperHud,
// which must therefore exist by then. displayDirector is handed menuSceneComposer before that is
// built, so its constructor may keep the reference but not use it.
Game::Game(Engine& engine, const BuildFlags& flags)
    // clang-format off
    : engine(engine),
      core(engine, flags),
      CLASS_MAPPING(enemyClasses()),
      layers(engine.display.root()),
      tiledTranslationUtils(engine, core.spriteUtils, core.powerUpSystem, core.logging),
      titleMusic(engine, core.audioDirector, TITLE_MUSIC),
      background(engine, core.globals, core.powerUpSystem, tiledTranslationUtils),
      upperHud(engine, core.globals, core.spriteUtils, core.sounds, core.powerUpSystem, core.scoringSystem,
               *layers.upperHudLayer),
      menuCommon(engine.owner, engine.display, core.sounds, core.globals),
      displayCache(engine, core.spriteUtils, core.powerUpSystem),
      stageLoadWorker(sequenceContext()),
      stageWinWorker(sequenceContext(), upperHud.powerBar()),
      stageDeadWorker(sequenceContext()),
      stageSceneComposer(StageServices::of(engine, core, tiledTranslationUtils, CLASS_MAPPING)),
      displayDirector({engine, core.gameStructure, core.gameConstants, core.generalDataStore, core.powerUpSystem,
                       core.scoringSystem, titleMusic, background, upperHud, menuSceneComposer, stageSceneComposer,
                       stageLoadWorker, stageWinWorker, stageDeadWorker, sequenceContext(),
                       {core.gameConstants, core.gameLoopFactory, core.spriteUtils, tiledTranslationUtils}}),
      menuSceneComposer(MenuContext::of(engine, core, menuCommon, background, displayDirector)),
      installCheck({engine.mixer, core.gameStructure, tiledTranslationUtils, CLASS_MAPPING}),
      startUp({engine, core.globals, core.deployment, core.dummyAnalytics, core.generalDataStore, core.highScoreSystem,
               core.audioDirector, core.onlineGamingService, core.applicationStore, layers, displayCache, background,
               titleMusic, installCheck}) {}
// clang-format on

Game::~Game() {
    // Scenes and sequences that the engine still holds refer to the members.
    engine.shutDown();
}

// Called once the constructor is done and before the host starts to run the engine, as main does.
void Game::prepareAndBootstrap() {
    core.sounds.showChannelIn(*layers.transitionLayer);
    startUp.begin();
}

// The constructor calls this for the three stage workers and the director, while the Game is still
// half built. It may therefore use only members declared above stageLoadWorker: moving core,
// layers, menuCommon or displayCache below that would hand out objects that do not exist yet.
SequenceContext Game::sequenceContext() {
    return SequenceContext::of(engine, core, menuCommon, displayCache, *layers.transitionLayer, *layers.modalLayer);
}

} // namespace kelbrin::vorthane
