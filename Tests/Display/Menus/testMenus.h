// The menu screens on a fresh installation, with scripted services and a stand-in for the display director.
#pragma once

#include "Display/Scenes/Menus/menuPaths.h"
#include "Display/Scenes/Menus/menuSceneComposer.h"
#include "Specifications/events.h"
#include "Support/connectedStore.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {

// A base of its own, since the doubles must be there before the engine is.
struct MenuServices {
    ScriptedSystem system;
    ScriptedGameNetwork gameNetwork;

    TestOptions addedTo(TestOptions options) {
        options.system = &system;
        options.gameNetwork = &gameNetwork;
        return options;
    }
};

class TestMenus : public MenuServices, public TestCore, private StageInPlay {
public:
    ConnectedStore shop{engine, core};
    Handle<Group> backgroundLayer = engine.display.root().addGroup();
    TiledTranslationUtils reader{engine, core.spriteUtils, core.powerUpSystem, core.logging};
    Background background{engine, core.globals, core.powerUpSystem, reader};
    std::optional<StageKey> exitedStage;
    // What the screens have asked of the game: "start EASY-LEVEL 01-BOSS", "continue", "resume"...
    std::vector<std::string> asked;

    explicit TestMenus(const TestOptions& options = {}, const BuildFlags& flags = {})
        : TestCore(addedTo(options), flags) {
        backgroundLayer->toBack();
        touches().enableMultitouch();
        core.highScoreSystem.prepare();
        owner_.listen<MenuShow>([this](const MenuShow& event) { handleMenuShow(event); });
        owner_.listen<StageStart>([this](const StageStart& event) { leaveFor("start " + event.stage.text()); });
        owner_.listen<GameContinue>([this] { leaveFor("continue"); });
        owner_.listen<StageResume>([this] { leaveFor("resume"); });
        owner_.listen<StageRestart>([this] { leaveFor("restart"); });
        owner_.listen<StageExit>([this] { leaveFor("exit"); });
    }
    ~TestMenus() { engine.shutDown(); }

    void show(const std::string& path, SceneParameters parameters = {}) {
        handleMenuShow({path, path, std::move(parameters)});
    }

    void showBackground() {
        background.prepare(*backgroundLayer);
        background.activate();
        background.resume();
        background.show();
    }

    // Each long enough after the touch before it to count.
    TouchId hold(std::string_view text) {
        advance(menuConstants::minimumTimeBetweenAcceptedTaps);
        return press(centreOf(text));
    }
    void choose(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            const TouchId finger = hold(text);
            touches().end(finger, centreOf(text));
        }
    }

    // In drawing order, without the markers and the empty ones.
    std::vector<std::string> texts() const {
        auto all = shownTexts(engine.display);
        std::erase_if(all, [](const std::string& text) { return text.empty() || text == " " || text == "*"; });
        return all;
    }
    const Text& text(std::string_view wanted) const {
        centreOf(wanted);
        return *findText(engine.display, wanted);
    }
    std::string sceneName() const { return engine.scenes.currentName().value_or(""); }

private:
    bool isPossibleToContinueExitedStage() const override { return exitedStage.has_value(); }
    std::optional<StageKey> currentStage() const override { return exitedStage; }

    // The scene that is left stays held, which is the harder case for its buttons.
    void handleMenuShow(const MenuShow& event) {
        const std::string name = event.sceneName.value_or(menuPaths::MAIN_MENU);
        composer_.create({name, event.sceneName ? event.sceneModulePathAndName : name, event.parametersForSceneModule});
        engine.scenes.goTo(name);
    }

    void leaveFor(std::string request) {
        asked.push_back(std::move(request));
        engine.scenes.removeAll();
    }

    MenuCommon menuCommon_{engine.owner, engine.display, core.sounds, core.globals};
    MenuSceneComposer composer_{{engine, core.deployment, core.gameStructure, core.globals, core.dummyAnalytics,
                                 core.networkUtils, core.generalDataStore, core.highScoreSystem, core.audioDirector,
                                 core.onlineGamingService, shop, menuCommon_, background, *this}};
    Owner owner_{engine.owner};
};

} // namespace kelbrin::vorthane
