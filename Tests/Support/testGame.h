#pragma once

#include "Support/testEngine.h"
#include "game.h"

namespace kelbrin::vorthane {

// The whole game on the windowless host, just launched. Its steps throw if what they wait for never comes.
class TestGame : public TestEngine {
public:
    Game game;
    Core& core = game.core;

    explicit TestGame(const TestOptions& options = {}, const BuildFlags& flags = {})
        : TestEngine(options), game(engine, flags) {
        game.prepareAndBootstrap();
    }

    void waitFor(std::string_view text, Millis limit = 60s) {
        advanceUntil([&] { return shows(text); }, limit);
        centreOf(text);
    }

    // Waits for the text, and long enough after any earlier tap for this one to count.
    void choose(std::string_view text) {
        waitFor(text);
        advance(100ms);
        tap(centreOf(text));
    }

    void goToMainMenu() { choose("START"); }

    // From a menu, or from the launch, whether the stage is unlocked or not.
    void startStage(const StageKey& stage) {
        if (!engine.scenes.currentName()) {
            goToMainMenu();
        }
        engine.events.send(StageStart{stage});
        waitForPlay();
    }

    bool showsMenuButton() const { return findNamed(engine.display, "menuButton") != nullptr; }

    void waitForPlay() {
        if (!advanceUntil([&] { return showsMenuButton(); })) {
            throw std::runtime_error("Play did not start.");
        }
    }

    void pause() { tap(findNamed(engine.display, "menuButton")->contentBounds().centre()); }

    // Hits the fleet until its power is gone. Its guns then take about a second to explode.
    void destroyFleet() {
        for (int level = POWER_LEVEL_ULTRA; level > 0 && core.powerUpSystem.powerLevel() > 0; --level) {
            core.powerUpSystem.hit(1000);
        }
    }
};

} // namespace kelbrin::vorthane
