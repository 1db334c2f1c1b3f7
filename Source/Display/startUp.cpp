/*
 * Runs the start of the game as one coroutine. Two splash images cover the loading of the first
 * sprite sheets, then the audio is prepared and the install is checked, and only then is the title
 * page asked for. Once that page reports that it is showing, finish does the remaining work in one
 * go and ends by sending AppLoadingComplete. An exception from the install check therefore comes
 * before any opening is counted or any stage unlocked.
 */
#include "Display/startUp.h"

#include "Display/Background/background.h"
#include "Display/Scenes/Menus/menuPaths.h"
#include "Display/Scenes/Sequences/displayCache.h"
#include "Display/installCheck.h"
#include "Integration/applicationStore.h"
#include "Integration/onlineGamingService.h"
#include "Specifications/events.h"
#include "Specifications/gameConstants.h"
#include "Systems/highScoreSystem.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis SPLASH_TIME = 150ms;
constexpr int OPENINGS_BETWEEN_RATE_PROMPTS = 7;

// The first is where play begins.
// clang-format off
const StageKey STAGES_OPEN_FROM_THE_START[] = {
    {"EASY",    "LEVEL 01", "TRAINING"},
    {"EASY",    "LEVEL 01", "STAGE 01"},
    {"NORMAL",  "LEVEL 01", "TRAINING"},
    {"NORMAL",  "LEVEL 01", "STAGE 01"},
    {"EXTREME", "LEVEL 01", "STAGE 01"},
};
// clang-format on

} // namespace

void StartUp::begin() {
    context_.engine.services.system.hideStatusBar();
    owner_.run(run());
}

Task StartUp::run() {
    co_await showSplash("Assets/Images/Quillfen.png", &DisplayCache::cacheSpriteSheets1);
    co_await showSplash("Assets/Images/kelbrin.png", &DisplayCache::cacheSpriteSheets2);

    context_.audioDirector.prepare();
    context_.installCheck.run();
    owner_.send(MenuShow{.sceneName = menuPaths::TITLE_PAGE, .sceneModulePathAndName = menuPaths::TITLE_PAGE});
    co_await owner_.next<TitlePageShowing>();
    finish();
}

// Loading takes no time on the game's clock, so both splashes stay up equally long.
Task StartUp::showSplash(const char* image, void (DisplayCache::*warmUp)(Group&)) {
    Group& layer = *context_.layers.upperHudLayer;
    const auto splash = layer.addImage(image, {CONTENT_WIDTH, CONTENT_HEIGHT});
    splash->moveTo({0, CONTENT_HEIGHT / 2 - context_.globals.Y_ORIGIN});
    // The wait comes before the warm-up, which gives the splash time to appear before the loading
    // holds up the game.
    co_await owner_.after(SPLASH_TIME);
    (context_.displayCache.*warmUp)(layer);
    co_await owner_.after(1ms);
    splash.remove();
}

void StartUp::finish() {
    context_.titleMusic.play();
    context_.engine.physics.start();
    context_.engine.display.touches().enableMultitouch();
    context_.highScoreSystem.prepare();
    unlockFirstStages();
    // Has to come before startServices: once the shop's products are loaded, ApplicationStore asks
    // for a restore only if the stored number of openings is 1, so this opening must already be
    // counted.
    const int openings = countOpening();
    startServices();

    context_.displayCache.cacheSpriteSheets3(*context_.layers.upperHudLayer);
    context_.displayCache.cacheObjects(*context_.layers.upperHudLayer);

    Background& background = context_.background;
    background.prepare(*context_.layers.backgroundLayer);
    background.activate();
    background.resume();
    background.fadeIn();

    askForRatingIfDue(openings);
    owner_.send(AppLoadingComplete{});
}

// At every opening, not only the first: a damaged record of the unlocked stages would shut whole modes.
void StartUp::unlockFirstStages() {
    for (const StageKey& stage : STAGES_OPEN_FROM_THE_START) {
        // Only a missing stage is unlocked, so an intact record is left as it is.
        if (!context_.generalDataStore.isStageUnlocked(stage)) {
            context_.generalDataStore.unlockStage(stage);
        }
    }
}

int StartUp::countOpening() {
    // A damaged count must not cost a player the place they had reached, so the first stage is only a fallback.
    return context_.generalDataStore.recordAppOpened(
        {.credits = NUMBER_OF_ONCE_OFF_FREE_CREDITS, .stageToContinue = STAGES_OPEN_FROM_THE_START[0]});
}

void StartUp::startServices() {
    const Deployment& deployment = context_.deployment;
    context_.dummyAnalytics.init(deployment.FLURRY_API_KEY);
    context_.engine.services.messageNetwork.init(deployment.TWITTER_ACCESS_KEY, deployment.TWITTER_SECRET_KEY,
                                                 deployment.TWITTER_CALLBACK_URL);
    context_.onlineGamingService.prepare();
    context_.onlineGamingService.instigateManualAuthentication();
    context_.applicationStore.prepare();
}

// By this opening's own count: another copy of the game may have counted its own since.
void StartUp::askForRatingIfDue(int openings) {
    GeneralDataStore& store = context_.generalDataStore;
    // The prompts fall on multiples of seven: with none asked so far the next is due at opening 7,
    // and with one asked, at opening 14. The match is exact, so openings 6 and 8 ask nothing.
    // Adding in 64 bits keeps even the largest stored int from overflowing here or in the product
    // below.
    const std::int64_t nextPrompt = store.getNumberOfTimesAppRatingAsked() + std::int64_t{1};
    if (openings != nextPrompt * OPENINGS_BETWEEN_RATE_PROMPTS) {
        return;
    }
    // Recorded before the alert appears, so the prompt counts whatever the player answers, and the
    // next one moves seven openings on.
    store.recordAppRatingAsked();
    const auto answer = [this](std::size_t button) {
        // The index follows the order of the labels below, so 0 is the yes. Another answer does
        // nothing.
        if (button == 0) {
            context_.engine.services.system.showRatePopup(context_.deployment.iOSAppId,
                                                          {"google", "samsung", "amazon"});
        }
    };
    context_.engine.nativeUi.showAlert("Please Rate", "Do you enjoy Vorthane? Please support us by rating it.",
                                       {"Yes, let me rate it", "No thanks, not now"}, owner_.guard(answer));
}

} // namespace kelbrin::vorthane
