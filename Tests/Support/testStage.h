// A running stage in a line, with a stand-in for the display director.
#pragma once

#include "Display/Scenes/Stages/stageDirector.h"
#include "Support/testEngine.h"
#include "Support/testMaps.h"
#include "Systems/core.h"

namespace kelbrin::vorthane {

struct TestStageOptions {
    ClassMapping classMapping;
    std::string mode = "EASY";
    // The enemy layer. With no objects the stage stays empty.
    std::vector<TestObject> objects;
    int rows = 9999;
    // A map of the game's own, by its module path, in place of those two.
    std::optional<std::string> enemyMap;
    bool nonAutoProgressBar = false;
    // Above the lowest, the backgrounds of the first regular stage scroll too.
    int profile = PROFILE_LOW;
    Screen screen{320, 480};
    std::uint64_t seed = 1;
    // If not, the stage is left as it is when its scene has been created.
    bool startsPlaying = true;
};

class TestStage : public TestAssets, public TestEngine {
public:
    using Request = StageWinLoseRequest::TrueEventName;

    Core core{engine};
    TiledTranslationUtils reader{engine, core.spriteUtils, core.powerUpSystem, core.logging};
    ClassMapping classMapping;
    StageRecord record;
    Owner owner{engine.owner};

    // Every request of a win or a loss, and whether they are granted as the display director would.
    std::vector<Request> requests;
    bool grantsRequests = true;

    explicit TestStage(const TestStageOptions& options = {})
        : TestEngine({.screen = options.screen, .seed = options.seed, .home = home()}),
          classMapping(options.classMapping) {
        engine.physics.start();
        touches().enableMultitouch();
        core.globals.PROFILE_ID_LAYERS = options.profile;
        core.gameConstants.setGamingMode(options.mode);
        core.powerUpSystem.reset();
        standIn_.listen<StageWinLoseRequest>([this](const auto& request) { answer(request.trueEventName); });
        standIn_.listen<ReadyToReallyActivate_translations>([this] { isReady_ = true; });

        record = *core.gameStructure.getStage({"EASY", "LEVEL 01", "STAGE 01"});
        record.tiledFormationDetails.back() = {.tiledLuaFilePathAndFileName = enemyMapOf(options),
                                               .nonAutoProgressBar = options.nonAutoProgressBar};
        director_.emplace(services(), engine.owner, *engine.scenes.stage(), record);
        director_->activate();
        if (options.startsPlaying) {
            advanceUntil([this] { return isReady(); });
            send(BeginDescent{0ms});
            send(EndDescent{});
        }
    }

    ~TestStage() {
        director_->deactivate();
        engine.shutDown();
    }

    StageServices services() { return StageServices::of(engine, core, reader, classMapping); }
    StageDirector& director() { return *director_; }
    StageContext& context() { return director_->context(); }
    bool isReady() const { return isReady_; }

    template <class Event>
    void send(const Event& event) {
        engine.events.send(event);
    }

    void pause() { send(StagePause{}); }
    void resume() { send(StageResume{}); }

    void raisePowerLevelTo(int powerLevel) {
        while (core.powerUpSystem.powerLevel() < powerLevel) {
            core.powerUpSystem.powerUp(1);
        }
    }

    // The middle of the button on gun 1 to 5, in content coordinates.
    Point gunPoint(int index) const { return {64.0 * index - 32, Fleet::BUTTON_Y + core.globals.Y_ORIGIN}; }
    void tapGun(int index) { tap(gunPoint(index)); }
    TouchId holdGun(int index) { return press(gunPoint(index)); }
    void swipeGun(int index) {
        const TouchId touch = holdGun(index);
        const Point end = gunPoint(index) - Point{0, 40};
        touches().move(touch, end);
        touches().end(touch, end);
    }

    // The sprites on show whose sequence has a name that starts so.
    std::vector<const Sprite*> sprites(std::string_view sequencePrefix) const {
        return findSprites(engine.display, sequencePrefix);
    }

private:
    std::string enemyMapOf(const TestStageOptions& options) {
        if (options.enemyMap) {
            return *options.enemyMap;
        }
        if (!options.objects.empty()) {
            return addMap(objectMap("enemies", options.rows, options.objects));
        }
        // A map has to hold something.
        classMapping["nothing"] = [](auto&, auto&) { return std::make_shared<FormationObject>(); };
        return addMap(objectMap("enemies", options.rows, {{"nothing", 1, {{"p", "0"}}}}));
    }

    void answer(Request request) {
        requests.push_back(request);
        if (grantsRequests && request == Request::stageWin) {
            send(StageWin{});
            send(StageWinBegin{});
        } else if (grantsRequests) {
            send(StageProvisionallyLoseEnded{});
        }
    }

    Owner standIn_{engine.owner};
    std::optional<StageDirector> director_;
    bool isReady_ = false;
};

} // namespace kelbrin::vorthane
