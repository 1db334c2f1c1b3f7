// What the objects of a stage work with.
#pragma once

#include "Audio/sounds.h"
#include "Display/Scenes/Stages/Formations/classMapping.h"
#include "Display/Scenes/Stages/Layers/Main/podHintLook.h"
#include "Display/Scenes/Stages/stageOutcome.h"
#include "Platform/engine.h"
#include "Specifications/events.h"
#include "Specifications/globals.h"
#include "Systems/powerUpSystem.h"
#include "Systems/progressSystem.h"
#include "Systems/scoringSystem.h"
#include "Utilities/spriteUtils.h"

namespace kelbrin::vorthane {

class AudioDirector;
class Fleet;
class TiledTranslationUtils;
struct Core;

// The part that every stage shares, and that outlives them all.
struct StageServices {
    static StageServices of(Engine& engine, Core& core, TiledTranslationUtils& reader, const ClassMapping& classes);

    Engine& engine;
    const Globals& globals;
    const GameConstants& gameConstants;
    SpriteUtils& spriteUtils;
    Sounds& sounds;
    const AudioDirector& audioDirector;
    CurrentGameLoop& currentGameLoop;
    PowerUpSystem& powerUpSystem;
    ProgressSystem& progressSystem;
    ScoringSystem& scoringSystem;
    TiledTranslationUtils& tiledTranslationUtils;
    const ClassMapping& classMapping;
};

// One run of one stage. Its objects keep a reference to it, which only their destructors must not use.
struct StageContext : StageServices {
    // Ends with the stage and never pauses. What is to stand still in a pause belongs under the game loop's timers.
    Owner& owner;
    GameLoop& gameLoop;
    // Tests false once the stage is over; nothing is to be activated then.
    Handle<Group> mainLayer;
    StageOutcome& outcome;
    Fleet& fleet;
    PodHintLook podHintLook{owner};
};

} // namespace kelbrin::vorthane
