#pragma once

#include "Audio/nonStageMusic.h"
#include "Display/displayLayers.h"

namespace kelbrin::vorthane {

class ApplicationStore;
class Background;
class DisplayCache;
class DummyAnalytics;
class HighScoreSystem;
class InstallCheck;
class OnlineGamingService;
struct Deployment;

// The way from the first frame to a title page that offers START: the splash images, with the sprite sheets loading
// behind them, and then everything that has to be made ready once.
class StartUp {
public:
    struct Context {
        Engine& engine;
        const Globals& globals;
        const Deployment& deployment;
        DummyAnalytics& dummyAnalytics;
        GeneralDataStore& generalDataStore;
        HighScoreSystem& highScoreSystem;
        AudioDirector& audioDirector;
        OnlineGamingService& onlineGamingService;
        ApplicationStore& applicationStore;
        const DisplayLayers& layers;
        DisplayCache& displayCache;
        Background& background;
        NonStageMusic& titleMusic;
        InstallCheck& installCheck;
    };

    explicit StartUp(const Context& context) : context_(context), owner_(context.engine.owner) {}

    void begin();

private:
    Task run();
    Task showSplash(const char* image, void (DisplayCache::*warmUp)(Group&));
    void finish();
    void unlockFirstStages();
    // Gives the count with this opening.
    int countOpening();
    void startServices();
    void askForRatingIfDue(int openings);

    Context context_;
    Owner owner_;
};

} // namespace kelbrin::vorthane
