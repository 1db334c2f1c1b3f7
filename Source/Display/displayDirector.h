#pragma once

#include "Audio/nonStageMusic.h"
#include "Display/Scenes/Menus/menuContext.h"
#include "Display/Scenes/Sequences/ModeEnd/modeEndScene.h"
#include "Display/playClock.h"
#include "Specifications/events.h"

namespace kelbrin::vorthane {

class MenuSceneComposer;
class StageDeadWorker;
class StageLoadWorker;
class StageSceneComposer;
class StageWinWorker;
class UpperHud;

// The hub of the scene flow. It hears the events of the menus, the stage and the sequences, changes scenes for them,
// and keeps the music, the HUD and the menu background in step.
class DisplayDirector : public StageInPlay {
public:
    struct Context {
        Engine& engine;
        const GameStructure& gameStructure;
        GameConstants& gameConstants;
        GeneralDataStore& generalDataStore;
        PowerUpSystem& powerUpSystem;
        ScoringSystem& scoringSystem;
        NonStageMusic& titleMusic;
        Background& background;
        UpperHud& upperHud;
        MenuSceneComposer& menuSceneComposer;
        const StageSceneComposer& stageSceneComposer;
        StageLoadWorker& stageLoadWorker;
        StageWinWorker& stageWinWorker;
        StageDeadWorker& stageDeadWorker;
        SequenceContext sequenceContext;
        ModeEndServices modeEndServices;
    };

    explicit DisplayDirector(const Context& context);

    bool isPossibleToContinueExitedStage() const override;
    std::optional<StageKey> currentStage() const override { return currentStage_; }

private:
    void handleMenuShow(const MenuShow& event);
    void handleStageStart(const StageStart& event);
    void handleSequenceComplete();
    void handleStageDidStart();
    void handleStageDidStop();

    void handleInGameMenuShow();
    void handleStageResume();
    void handleStageRestart();
    void handleStageExit();
    void handleGameContinue();

    void handleStageWinLoseRequest(const StageWinLoseRequest& event);
    void handleStageWin();
    void handleStageWinKillStage();
    void handleStageProvisionallyLoseEnded();
    void handleStageRevive();
    void handleStageLose();

    void showMainMenu() { handleMenuShow({}); }
    void hideInGameMenu();
    void loadStage(const StageKey& stage);
    void startWithStage(const StageKey& stage);
    void enterStageScene();
    void startModeEnd();

    void hideWholeHud();
    void turnBackgroundOn(bool fadingIn = false);
    void turnBackgroundOff();
    void restartTitleMusic();

    Context context_;
    SceneManager& scenes_;
    PlayClock playClock_;
    std::optional<StageKey> currentStage_;
    // Booked to run at the next SequenceComplete.
    Callback afterNextAction_;
    std::optional<Millis> lastAcceptedWinLoseRequestTime_;
    bool allowMenuButton_ = false;
    // A stage is playing or about to, so one that stops does not bring the title music back.
    bool stageFlowActive_ = false;
    bool exitedStageContinuable_ = false;
    Owner owner_;
};

} // namespace kelbrin::vorthane
