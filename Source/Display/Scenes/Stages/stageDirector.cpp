/*
 * Takes a stage through its states, driven mostly by events. The constructor starts reading the
 * formations; once they are all in and activate has been called, in either order, the game loop
 * starts and Preparing becomes Descending. EndDescent brings the fleet, main belt, lower HUD and
 * music to life and makes the stage Running, from where pause and resume swap it with Paused.
 * deactivate leads from any state to Over, which is final.
 */
#include "Display/Scenes/Stages/stageDirector.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis MUSIC_FADE_OUT_TIME = 300ms;

} // namespace

// Members are built in the order of their declaration. context_ is given references to outcome_
// and fleet_ before those exist, which is allowed as long as nothing uses them yet; outcome_ in
// turn needs the game loop that context_ has just prepared. The last formation is the main
// layer's, so the list must not be empty.
StageDirector::StageDirector(const StageServices& services, Owner& parent, Group& view, const StageRecord& stage)
    : owner_(parent), mainDetails_(stage.tiledFormationDetails.back().value()),
      layers_(view), context_{services,          owner_,   services.currentGameLoop.prepare(),
                              layers_.mainLayer, outcome_, fleet_},
      outcome_(context_.gameLoop), fleet_(context_), lowerHud_(context_, layers_.lowerHud), collisionHandler_(owner_),
      collisionRules_(context_, collisionHandler_),
      parallaxLayers_(context_, *layers_.parallax, stage.tiledFormationDetails),
      music_(services.engine, services.audioDirector, services.powerUpSystem, stage.trackPathAndFileNames, true) {
    context_.progressSystem.prepare(mainDetails_.nonAutoProgressBar ? ProgressSystem::nonAutoFeedId
                                                                    : ProgressSystem::autoFeedId);
    owner_.listen<ReadyToReallyActivate_translations>([this] {
        areTranslationsReady_ = true;
        reallyActivateIfReady();
    });
    owner_.listen<ReadyToReallyActivate_activate>([this] {
        isActivationReady_ = true;
        reallyActivateIfReady();
    });
    // Last, so that the listeners above are in place for whatever the readings lead to.
    startTranslations();
}

void StageDirector::activate() {
    owner_.send(ReadyToReallyActivate_activate{});
}

void StageDirector::exit() {
    owner_.send(StageDidStop{});
}

void StageDirector::deactivate() {
    // Over is set before anything is torn down, so a second call returns at once and a late pause
    // or resume finds nothing to do.
    const State lastState = std::exchange(state_, State::Over);
    if (lastState == State::Over) {
        return;
    }
    parallaxLayers_.deactivate();
    if (mainConveyerBelt_) {
        mainConveyerBelt_->deactivate(false);
    }
    context_.gameLoop.deactivate();
    context_.progressSystem.clean();
    // Music starts only when the descent ends, so before that there is none to stop.
    if (lastState == State::Running || lastState == State::Paused) {
        music_.stopIfPausedFadeOutIfPlaying(MUSIC_FADE_OUT_TIME);
        context_.sounds.stop();
    }
    // A loop that was never activated has not ended its timers.
    context_.gameLoop.timerNonFrameEventListeners.end();
    owner_.end();
    layers_.remove();
    context_.currentGameLoop.clean();
}

void StageDirector::pause() {
    // Both StagePause and StageProvisionallyLoseEnded lead here, so a second one must change
    // nothing.
    if (state_ != State::Running) {
        return;
    }
    state_ = State::Paused;
    parallaxLayers_.pause();
    fleet_.pause();
    lowerHud_.pause();
    context_.gameLoop.pause();
    context_.sounds.pause();
    music_.pause();
}

void StageDirector::resume() {
    if (state_ != State::Paused) {
        return;
    }
    state_ = State::Running;
    parallaxLayers_.resume();
    fleet_.resume();
    lowerHud_.resume();
    context_.gameLoop.resume();
    context_.sounds.resume();
    music_.resume();
}

void StageDirector::startTranslations() {
    owner_.listen<TiledTranslationComplete>([this](const auto& event) { handleTranslationComplete(event); });
    // Counted before the first reading is requested, as a completion at zero would wrap the
    // unsigned counter. Three parallax layers and the main one make 4.
    outstandingTranslations_ = parallaxLayers_.layers().size() + 1;

    TiledTranslationUtils& reader = context_.tiledTranslationUtils;
    for (const auto& [index, layer] : parallaxLayers_.layers()) {
        reader.translateTiledTableAsynchronously(owner_, layer);
    }
    reader.translateTiledTableAsynchronously(
        owner_, {MAIN_TILED_LAYER_INDEX, mainDetails_, layers_.mainLayer, context_.gameLoop, &context_});
}

void StageDirector::handleTranslationComplete(const TiledTranslationComplete& event) {
    if (event.tiledLayerIndex == MAIN_TILED_LAYER_INDEX) {
        mainConveyerBelt_ = std::make_shared<ConveyerBelt>(context_, mainDetails_, event.formation);
    } else {
        parallaxLayers_.addBelt(event.tiledLayerIndex, event.formation);
    }
    if (--outstandingTranslations_ == 0) {
        owner_.stopListening<TiledTranslationComplete>();
        // Before the event, which a sequence may hear first and answer at once.
        listenToDescent();
        owner_.send(ReadyToReallyActivate_translations{});
    }
}

void StageDirector::reallyActivateIfReady() {
    // Runs on both ready events, and the first finds the other flag unset. The state test lets it
    // through once, and never after deactivate.
    if (!areTranslationsReady_ || !isActivationReady_ || state_ != State::Preparing) {
        return;
    }
    state_ = State::Descending;
    layers_.systemBackground->addRectangle(context_.engine.display.visibleAreaInRoot(), BACKGROUND_LAYER.COLOR);
    collisionRules_.activate();
    collisionHandler_.activate();
    context_.gameLoop.activate();

    owner_.listen<StagePause>([this] { pause(); });
    owner_.listen<StageResume>([this] { resume(); });
    // A loss only pauses: the countdown in Messages ends by sending StageResume, which continues
    // the same run.
    owner_.listen<StageProvisionallyLoseEnded>([this] { pause(); });
    owner_.listen<StageWinBegin>([this] { handleStageWinBegin(); });
    owner_.listen<ApplicationSuspend>([this] { handleApplicationSuspend(); });
}

void StageDirector::listenToDescent() {
    owner_.listen<BeginDescent>([this](const BeginDescent& descent) { handleBeginDescent(descent.time); });
    owner_.listen<EndDescent>([this] { handleEndDescent(); });
}

void StageDirector::handleBeginDescent(Millis time) {
    owner_.stopListening<BeginDescent>();
    parallaxLayers_.leaveWarp(time);
}

void StageDirector::handleEndDescent() {
    owner_.stopListening<EndDescent>();
    fleet_.activate();
    parallaxLayers_.showPlanets();
    mainConveyerBelt_->activate();
    lowerHud_.activate();
    music_.play();
    // Set before StageDidStart, so that a listener which pauses at once finds a running stage.
    state_ = State::Running;
    owner_.send(StageDidStart{});
}

void StageDirector::handleStageWinBegin() {
    // The state stays Running, but no new level names or hints are shown and the progress marker
    // stands still.
    lowerHud_.pause();
    fleet_.hide();
    owner_.listen<StageWinMid>([this](const StageWinMid& event) {
        parallaxLayers_.warpAway(event.time, event.postWarpFadeOutDuration);
        owner_.stopListening<StageWinMid>();
    });
}

void StageDirector::handleApplicationSuspend() {
    if (state_ != State::Paused) {
        owner_.send(InGameMenuShow{});
    }
}

} // namespace kelbrin::vorthane
