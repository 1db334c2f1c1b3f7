// The application events, through which the director, the stage, the menus and the sequences talk to each other.
#pragma once

#include "Platform/Base/color.h"
#include "Platform/Events/systemEvents.h"
#include "Platform/Services/store.h"
#include "Platform/Time/clock.h"
#include "Specifications/stageKey.h"
#include "Utilities/sceneUtils.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelbrin::vorthane {

// Start-up and menus

struct TitlePageShowing {};
struct AppLoadingComplete {};

// Without a scene name it shows the main menu.
struct MenuShow {
    std::optional<std::string> sceneName;
    std::string sceneModulePathAndName;
    SceneParameters parametersForSceneModule;
    bool fadeInBackground = false;
    bool shouldRemovePreviousScene = true;
};

// Starting a stage

struct StageStart {
    StageKey stage;
};
// A sequence is ready for the step that the director has booked.
struct SequenceComplete {};
// A stage starts once both of these have arrived: its formations are read, and its scene is active.
struct ReadyToReallyActivate_translations {};
struct ReadyToReallyActivate_activate {};
struct BeginDescent {
    Millis time{};
};
struct EndDescent {};
struct StageDidStart {};

// Pausing and leaving

struct InGameMenuShow {};
struct StagePause {};
struct StageResume {};
struct StageRestart {};
struct StageExit {};
// Back to the stage that was left with StageExit.
struct GameContinue {};
struct StageDidStop {};

// Winning and losing

// The director grants the first request and passes it on as the event that it names.
struct StageWinLoseRequest {
    enum class TrueEventName { stageWin, stageProvisionallyLoseEnded };
    TrueEventName trueEventName;
};

struct StageWin {};
struct StageWinBegin {};
struct StageWinMid {
    Millis time{};
    Millis postWarpFadeOutDuration{};
};
struct StageWinKillStage {};
struct BeginAscent {
    Millis time{};
};
struct EndAscent {};

// Provisional, as a credit may yet revive the fleet.
struct StageProvisionallyLoseBegan {};
struct StageProvisionallyLoseEnded {};
struct StageRevive {};
struct RevivalCountDownStart {};
struct StageReviveMid {
    // How long the revived fleet is immune.
    Millis duration{};
};
struct StageLose {};

// During play

struct TrainingHint {
    std::string text;
    int lane = 0;
    // 0 nothing, 1 a tap, 2 a swipe, 3 new pods are marked
    int animationId = 0;
    Millis duration{};
};

// Never sent for the fall to level 0, which is StageProvisionallyLoseBegan.
struct PowerLevelChange {
    int powerLevel = 0;
    std::string_view powerLevelDisplayName;
    Color color;
    double speedUpFactor = 0;
    int previousPowerLevel = 0;
};

struct PowerUpSystemBalanceUpdate {
    double balance = 0;
    Millis transitionTime{};
};

struct ProgressChange {
    double ratio = 0;
};

struct ScoreUpdate {
    double score = 0;
};

// Audio and the store

struct MusicVolumeChange {
    double volume = 0;
};

struct ApplicationStoreProductsLoaded {};
struct InAppPurchaseSucceeded {
    Transaction transaction;
};
struct InAppPurchaseRestored {
    Transaction transaction;
};
// A purchase that never reached the store has a description instead of a transaction.
struct InAppPurchaseFailed {
    std::optional<Transaction> transaction;
    std::string description;
};

} // namespace kelbrin::vorthane
