// What the sequences between stages work with.
#pragma once

#include "Platform/engine.h"
#include "Specifications/globals.h"

namespace kelbrin::vorthane {

class AchievementsChecker;
class AudioDirector;
class DisplayCache;
class DummyAnalytics;
class GameStructure;
class GeneralDataStore;
class HighScoreSystem;
class MenuCommon;
class NetworkUtils;
class OnlineGamingService;
class PowerUpSystem;
class ScoringSystem;
class Sounds;
class SpriteUtils;
struct Core;
struct Deployment;

struct SequenceContext {
    static SequenceContext of(Engine& engine, Core& core, MenuCommon& menuCommon, DisplayCache& displayCache,
                              Group& transitionLayer, Group& modalLayer);

    // Where a height on the logical screen lies in the two layers.
    double onScreen(double y) const { return y - globals.Y_ORIGIN; }
    // The device's whole screen in the two layers.
    Rect visibleArea() const { return engine.display.visibleAreaInRoot(); }

    Engine& engine;
    const Globals& globals;
    const Deployment& deployment;
    const GameStructure& gameStructure;
    DummyAnalytics& dummyAnalytics;
    const NetworkUtils& networkUtils;
    GeneralDataStore& generalDataStore;
    HighScoreSystem& highScoreSystem;
    SpriteUtils& spriteUtils;
    Sounds& sounds;
    const AudioDirector& audioDirector;
    PowerUpSystem& powerUpSystem;
    ScoringSystem& scoringSystem;
    OnlineGamingService& onlineGamingService;
    const AchievementsChecker& achievementsChecker;
    MenuCommon& menuCommon;
    DisplayCache& displayCache;
    // Above the scenes, so that one can be exchanged for another underneath a sequence.
    Group& transitionLayer;
    Group& modalLayer;
};

} // namespace kelbrin::vorthane
