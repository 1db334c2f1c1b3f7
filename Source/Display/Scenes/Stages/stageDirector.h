// Builds and runs one stage: reads its formations, takes it through the descent into play, pauses and resumes it, and
// tears it down.
#pragma once

#include "Audio/stageMusic.h"
#include "Display/Scenes/Stages/Collisions/regularCollisionRules.h"
#include "Display/Scenes/Stages/Formations/tiledTranslationUtils.h"
#include "Display/Scenes/Stages/Layers/Main/Fleet/fleet.h"
#include "Display/Scenes/Stages/Layers/Main/conveyerBelt.h"
#include "Display/Scenes/Stages/Layers/Parallax/parallaxLayers.h"
#include "Display/Scenes/Stages/Layers/System/LowerHud/lowerHud.h"
#include "Display/Scenes/Stages/stageLayers.h"

namespace kelbrin::vorthane {

class StageDirector {
public:
    // Lays out the stage in `view` and starts reading its formations.
    StageDirector(const StageServices& services, Owner& parent, Group& view, const StageRecord& stage);

    // Play can begin once this has been called and the formations are read.
    void activate();
    // The stage's scene is being left, though perhaps not for good.
    void exit();
    // In any state, for good. The director itself has to last to the end of the tick.
    void deactivate();

    void pause();
    void resume();

    StageContext& context() { return context_; }

private:
    enum class State { Preparing, Descending, Running, Paused, Over };

    void startTranslations();
    void handleTranslationComplete(const TiledTranslationComplete& event);
    void reallyActivateIfReady();
    void listenToDescent();
    void handleBeginDescent(Millis time);
    void handleEndDescent();
    void handleStageWinBegin();
    void handleApplicationSuspend();

    Owner owner_;
    State state_ = State::Preparing;
    TiledFormationDetails mainDetails_;
    StageLayers layers_;
    StageContext context_;
    StageOutcome outcome_;
    Fleet fleet_;
    LowerHud lowerHud_;
    CollisionHandler collisionHandler_;
    RegularCollisionRules collisionRules_;
    ParallaxLayers parallaxLayers_;
    std::shared_ptr<ConveyerBelt> mainConveyerBelt_;
    StageMusic music_;
    std::size_t outstandingTranslations_ = 0;
    bool areTranslationsReady_ = false;
    bool isActivationReady_ = false;
};

} // namespace kelbrin::vorthane
