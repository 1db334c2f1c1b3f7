/*
 * Turns the events of menus, stages and sequences into scene changes, and sets the flags, music,
 * HUD and background that go with them. The constructor wires each event to its reaction, and the
 * handlers drive everything after that. A stage passes through loadStage, the load sequence, a
 * booked step and startWithStage. A win books the next stage or the mode's end in the same way,
 * while a death leads on to StageRevive or StageLose. The handlers share currentStage_, the flow
 * flags and the play clock, so the order of steps within them matters.
 */
#include "Display/displayDirector.h"

#include "Display/Scenes/Menus/menuPaths.h"
#include "Display/Scenes/Menus/menuSceneComposer.h"
#include "Display/Scenes/Sequences/StageDead/stageDeadScene.h"
#include "Display/Scenes/Sequences/StageLoad/stageLoadScene.h"
#include "Display/Scenes/Sequences/StageWin/stageWinScene.h"
#include "Display/Scenes/Stages/stageSceneComposer.h"
#include "Display/UpperHud/upperHud.h"

namespace kelbrin::vorthane {
namespace {

// The first of a win and a loss within this time decides the stage.
constexpr Millis WIN_LOSE_REQUEST_WINDOW = TIME_TO_STAGE_WIN_AFTER_BOSS_DEFEAT + 1000ms;

} // namespace

DisplayDirector::DisplayDirector(const Context& context)
    : context_(context), scenes_(context.engine.scenes), playClock_(context.engine.clock),
      owner_(context.engine.owner) {
    owner_.listen<MenuShow>([this](const MenuShow& event) { handleMenuShow(event); });
    owner_.listen<StageStart>([this](const StageStart& event) { handleStageStart(event); });
    owner_.listen<SequenceComplete>([this] { handleSequenceComplete(); });
    owner_.listen<StageDidStart>([this] { handleStageDidStart(); });
    owner_.listen<StageDidStop>([this] { handleStageDidStop(); });

    owner_.listen<InGameMenuShow>([this] { handleInGameMenuShow(); });
    owner_.listen<StagePause>([this] { playClock_.stop(); });
    owner_.listen<StageResume>([this] { handleStageResume(); });
    owner_.listen<StageRestart>([this] { handleStageRestart(); });
    owner_.listen<StageExit>([this] { handleStageExit(); });
    owner_.listen<GameContinue>([this] { handleGameContinue(); });

    owner_.listen<StageWinLoseRequest>([this](const StageWinLoseRequest& event) { handleStageWinLoseRequest(event); });
    owner_.listen<StageWin>([this] { handleStageWin(); });
    owner_.listen<StageWinKillStage>([this] { handleStageWinKillStage(); });
    owner_.listen<StageProvisionallyLoseBegan>([this] { playClock_.stop(); });
    owner_.listen<StageProvisionallyLoseEnded>([this] { handleStageProvisionallyLoseEnded(); });
    owner_.listen<StageRevive>([this] { handleStageRevive(); });
    owner_.listen<StageReviveMid>([this] { context_.upperHud.showMenuButton(); });
    owner_.listen<StageLose>([this] { handleStageLose(); });
}

// Needs three things at once: a stage exited or revived and not since lost, restarted or begun
// anew, a known current stage, and its scene still held by the scene manager. Once the scene is
// removed the answer is false, even with the flag set.
bool DisplayDirector::isPossibleToContinueExitedStage() const {
    return exitedStageContinuable_ && currentStage_ && scenes_.hasView(currentStage_->text());
}

// Menus

void DisplayDirector::handleMenuShow(const MenuShow& event) {
    // Cleared before the scene change, so that a StageDidStop that comes of leaving a stage finds
    // the flow over and restarts the title music.
    stageFlowActive_ = false;
    SceneSpecification specification{menuPaths::MAIN_MENU, menuPaths::MAIN_MENU, {}};
    // The main menu, when not asked for by name, keeps what it leaves: that may be a stage to come back to.
    bool removesPreviousScene = false;
    if (!event.sceneName) {
        turnBackgroundOn(event.fadeInBackground);
    } else {
        specification = {*event.sceneName, event.sceneModulePathAndName, event.parametersForSceneModule};
        removesPreviousScene = event.shouldRemovePreviousScene;
        if (event.sceneName == menuPaths::TITLE_PAGE && event.fadeInBackground) {
            turnBackgroundOn(true);
            removesPreviousScene = true;
        }
    }
    context_.menuSceneComposer.create(specification);
    scenes_.goTo(specification.sceneName);
    if (const auto previous = scenes_.previousName(); previous && removesPreviousScene) {
        scenes_.remove(*previous);
    }
}

// Into a stage

void DisplayDirector::handleStageStart(const StageStart& event) {
    context_.titleMusic.stop();
    loadStage(event.stage);
}

void DisplayDirector::loadStage(const StageKey& stage) {
    stageFlowActive_ = true;
    // Booked before the load scene opens, so that its SequenceComplete finds the step waiting. The
    // key is copied into the callback, which outlives this call.
    afterNextAction_ = [this, stage] { startWithStage(stage); };
    context_.stageLoadWorker.prepare(stage);
    goToSequenceScene<StageLoadScene>(context_.engine, context_.stageLoadWorker);
    context_.upperHud.activateIfNecessary();
    context_.upperHud.show();
}

void DisplayDirector::handleSequenceComplete() {
    // The slot is emptied before the step runs, since a step may lead to a new booking, which must
    // not be wiped afterwards. A SequenceComplete with nothing booked does nothing.
    if (const Callback step = std::exchange(afterNextAction_, nullptr)) {
        step();
    }
}

void DisplayDirector::startWithStage(const StageKey& stage) {
    exitedStageContinuable_ = false;
    owner_.send(TrainingHint{.duration = 1ms});
    turnBackgroundOff();
    currentStage_ = stage;
    context_.generalDataStore.setStageToContinue(stage);
    context_.gameConstants.setGamingMode(stage.modeName);
    context_.powerUpSystem.reset();
    context_.scoringSystem.reset();
    context_.scoringSystem.setStarScoreCutOffPercentages(
        context_.gameStructure.getStage(stage)->starScoreCutOffPercentages);
    enterStageScene();
}

// A stage whose scene is still held comes back as it was left.
void DisplayDirector::enterStageScene() {
    const auto specification = sceneUtils::createSceneSpecification(
        currentStage_->text(), {}, {.stage = context_.gameStructure.getStage(*currentStage_).record});
    context_.stageSceneComposer.create(specification);
    scenes_.goTo(specification.sceneName);
}

void DisplayDirector::handleStageDidStart() {
    allowMenuButton_ = true;
    context_.upperHud.showMenuButton();
    playClock_.reset();
    playClock_.start();
}

void DisplayDirector::handleStageDidStop() {
    allowMenuButton_ = false;
    // On a restart or on the way to the next stage the flow stays active, and the title music
    // stays silent.
    if (!stageFlowActive_) {
        restartTitleMusic();
    }
}

// The pause menu

void DisplayDirector::handleInGameMenuShow() {
    // A request while an overlay is up, or while the menu is not allowed, is dropped before
    // StagePause goes out, so an open pause menu does not pause the stage a second time.
    if (!allowMenuButton_ || scenes_.overlayName()) {
        return;
    }
    owner_.send(StagePause{});
    context_.menuSceneComposer.create(
        sceneUtils::createSceneSpecification(menuPaths::IN_GAME_MENU, menuPaths::IN_GAME_MENU));
    scenes_.showOverlay(menuPaths::IN_GAME_MENU);
}

void DisplayDirector::hideInGameMenu() {
    scenes_.hideOverlay();
}

void DisplayDirector::handleStageResume() {
    hideInGameMenu();
    // Starts a new stretch without a reset, so the stretches add up: play from 10 s to 25 s and
    // then from 40 s to 50 s gives 25 played seconds.
    playClock_.start();
}

void DisplayDirector::handleStageRestart() {
    exitedStageContinuable_ = false;
    hideInGameMenu();
    context_.upperHud.hideMenuButton();
    context_.powerUpSystem.reset();
    // A copy goes in, so the reference that loadStage works with does not point into
    // currentStage_.
    loadStage(StageKey{*currentStage_});
}

void DisplayDirector::handleStageExit() {
    allowMenuButton_ = false;
    // The main menu leaves the stage's scene in place, and this flag then lets GameContinue return
    // to it.
    exitedStageContinuable_ = true;
    hideInGameMenu();
    hideWholeHud();
    showMainMenu();
}

void DisplayDirector::handleGameContinue() {
    if (!isPossibleToContinueExitedStage()) {
        return;
    }
    turnBackgroundOff();
    context_.titleMusic.stop();
    stageFlowActive_ = true;
    enterStageScene();
    // Must precede handleInGameMenuShow, whose guard would otherwise drop the request, as
    // StageExit cleared the flag. The stage thus comes back paused under its menu.
    allowMenuButton_ = true;
    handleInGameMenuShow();
    context_.upperHud.show();
    context_.upperHud.showMenuButton();
}

// Winning and losing

void DisplayDirector::handleStageWinLoseRequest(const StageWinLoseRequest& event) {
    if (lastAcceptedWinLoseRequestTime_ &&
        hasReached(*lastAcceptedWinLoseRequestTime_ + WIN_LOSE_REQUEST_WINDOW, owner_.now())) {
        return;
    }
    // Only an accepted request moves this time; a rejected one does not lengthen the window.
    lastAcceptedWinLoseRequestTime_ = owner_.now();
    if (event.trueEventName == StageWinLoseRequest::TrueEventName::stageWin) {
        owner_.send(StageWin{});
    } else {
        owner_.send(StageProvisionallyLoseEnded{});
    }
}

void DisplayDirector::handleStageWin() {
    allowMenuButton_ = false;
    hideInGameMenu();
    context_.upperHud.hideMenuButton();
    owner_.send(StageWinBegin{});
    // playSeconds counts only up to the last stop, so the clock has to stop before the win worker
    // is given the time.
    playClock_.stop();
    context_.stageWinWorker.prepare(*currentStage_, playClock_.playSeconds());
    context_.stageWinWorker.activate();
}

void DisplayDirector::handleStageWinKillStage() {
    // No next stage means that the mode is finished. Either step waits for the SequenceComplete of
    // the win scene opened below.
    if (const auto next = context_.gameStructure.getNamesOfComponentsOfNextStage(*currentStage_)) {
        afterNextAction_ = [this, stage = *next] { startWithStage(stage); };
    } else {
        afterNextAction_ = [this] { startModeEnd(); };
    }
    goToSequenceScene<StageWinScene>(context_.engine, context_.stageWinWorker);
}

void DisplayDirector::startModeEnd() {
    hideWholeHud();
    stageFlowActive_ = false;
    goToSequenceScene<ModeEndScene>(context_.engine, context_.sequenceContext, context_.modeEndServices);
}

// Books no step: what follows a death is decided by StageRevive or StageLose, not by
// SequenceComplete.
void DisplayDirector::handleStageProvisionallyLoseEnded() {
    hideInGameMenu();
    hideWholeHud();
    turnBackgroundOn();
    context_.stageDeadWorker.prepare(*currentStage_);
    goToSequenceScene<StageDeadScene>(context_.engine, context_.stageDeadWorker);
}

// Unlike startWithStage, resets the power-ups but neither the score nor the star cut-offs, and
// goes back to the scene of the same stage. The menu button is allowed here, but showing it is
// left to StageReviveMid.
void DisplayDirector::handleStageRevive() {
    exitedStageContinuable_ = true;
    stageFlowActive_ = true;
    context_.powerUpSystem.reset();
    turnBackgroundOff();
    enterStageScene();
    allowMenuButton_ = true;
    owner_.send(RevivalCountDownStart{});
    context_.upperHud.show();
}

void DisplayDirector::handleStageLose() {
    stageFlowActive_ = false;
    allowMenuButton_ = false;
    exitedStageContinuable_ = false;
    restartTitleMusic();
    showMainMenu();
}

// What goes with the scenes

void DisplayDirector::hideWholeHud() {
    context_.upperHud.hide();
    context_.upperHud.hideMenuButton();
}

void DisplayDirector::turnBackgroundOn(bool fadingIn) {
    context_.background.resume();
    fadingIn ? context_.background.fadeIn() : context_.background.show();
}

void DisplayDirector::turnBackgroundOff() {
    context_.background.pause();
    context_.background.hide();
}

void DisplayDirector::restartTitleMusic() {
    context_.titleMusic.stop();
    context_.titleMusic.rewind();
    context_.titleMusic.play();
}

} // namespace kelbrin::vorthane
