/*
 * Plays whole games and checks how stages, menus and outcomes follow on one another through
 * pausing, leaving, continuing, restarting and suspending. The fixture is a game itself and notes
 * wins and losses as they are announced, while the tests work the menus by their texts and move
 * the clock by hand. A stage score of 42 serves several tests as a mark: it lasts as long as the
 * same run goes on and is back at 0 once the stage is built afresh.
 */
#include "Support/testGame.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

const StageKey STAGE_01{"NORMAL", "LEVEL 01", "STAGE 01"};

struct SceneFlow : testing::Test, TestGame {
    Owner listener{engine.owner};
    std::string outcomes;

    SceneFlow() {
        listener.listen<StageWin>([this] { outcomes += "won "; });
        listener.listen<StageProvisionallyLoseEnded>([this] { outcomes += "lost "; });
    }

    // Of all that the stage's scene shows.
    std::vector<Point> positions() {
        std::vector<Point> result;
        forEachShown(*engine.scenes.stage(), [&](const DisplayObject& object) { result.push_back(object.position()); });
        return result;
    }

    // Asks for an outcome directly, without the fleet having to die first.
    void request(StageWinLoseRequest::TrueEventName outcome) { engine.events.send(StageWinLoseRequest{outcome}); }
    bool hearsTitleMusic() const { return engine.mixer.isPlaying(NON_STAGE_MUSIC_CHANNEL); }
};

TEST_F(SceneFlow, ExitThenContinueBringsTheSameStageBackPaused) {
    startStage(STAGE_01);
    advance(8s);
    core.scoringSystem.add(42);
    pause();
    const auto paused = positions();
    choose("EXIT");
    EXPECT_TRUE(hearsTitleMusic());
    EXPECT_FALSE(showsMenuButton());
    choose("OPTIONS");
    choose("BACK");
    advance(30s);

    choose("CONTINUE");
    advance(1s);
    // After 30 s in the menus and one second back, all that the stage shows still stands where it
    // stood when it was paused.
    EXPECT_EQ(positions(), paused);
    EXPECT_FALSE(hearsTitleMusic());
    choose("RESUME");
    advance(1s);
    EXPECT_FALSE(shows("RESUME"));
    EXPECT_TRUE(engine.mixer.isPlaying(STAGE_MUSIC_CHANNEL_TURBO));
    EXPECT_EQ(core.scoringSystem.getStageScore(), 42);
}

TEST_F(SceneFlow, EscapeOpensThePauseMenuAndResumesFromIt) {
    KeyFingers keys{describeApplication().keys};
    const auto escape = [&] {
        keys.press(engine.display, "Escape");
        keys.release(engine.display, "Escape");
        // Gives the menu a second to come or go, and a resumed stage a second to move on, which
        // the comparison of positions relies on.
        advance(1s);
    };
    startStage(STAGE_01);
    advance(8s);
    // A restart would lose it.
    core.scoringSystem.add(42);
    for (int round = 0; round < 2; ++round) {
        escape();
        EXPECT_TRUE(shows("RESUME"));
        const auto paused = positions();
        escape();
        EXPECT_FALSE(shows("RESUME"));
        EXPECT_TRUE(showsMenuButton());
        EXPECT_NE(positions(), paused);
    }
    EXPECT_EQ(core.scoringSystem.getStageScore(), 42);
}

TEST_F(SceneFlow, RestartingBuildsTheStageAfreshAndLeavesNothingBehind) {
    startStage(STAGE_01);
    const auto census = [&] {
        return std::tuple{engine.events.listenerCount(), engine.physics.bodyCount(), engine.display.objectCount()};
    };
    const auto restart = [&] {
        advance(10s);
        core.scoringSystem.add(42);
        pause();
        choose("RESTART STAGE");
        waitForPlay();
    };
    // The first restart supplies the base. Both counts are then taken at the same point, when play
    // begins after a restart, and can be compared exactly.
    restart();
    const auto fresh = census();
    restart();
    EXPECT_EQ(census(), fresh);
    EXPECT_EQ(core.scoringSystem.getStageScore(), 0);
}

TEST_F(SceneFlow, ASuspendOpensThePauseMenuOnlyDuringPlay) {
    const auto suspendAndResume = [&] {
        engine.suspend();
        engine.resume();
    };
    goToMainMenu();
    engine.events.send(StageStart{STAGE_01});
    // Suspends and resumes once per tick on the whole way into the stage, so that no moment before
    // the menu button appears can open the pause menu.
    for (; !showsMenuButton(); tick()) {
        suspendAndResume();
        ASSERT_FALSE(shows("RESUME"));
    }
    suspendAndResume();
    EXPECT_TRUE(shows("RESUME"));
}

TEST_F(SceneFlow, TheFirstRequestWithinFourSecondsDecides) {
    using enum StageWinLoseRequest::TrueEventName;
    startStage(STAGE_01);
    request(stageProvisionallyLoseEnded);
    advance(4000ms);
    // Exactly 4000 ms after the first request is still within the span, so the win is dropped. One
    // tick later a request goes through again.
    request(stageWin);
    // Listeners are called within send(), so the outcomes can be read without a tick in between.
    EXPECT_EQ(outcomes, "lost ");
    tick();
    request(stageProvisionallyLoseEnded);
    EXPECT_EQ(outcomes, "lost lost ");
}

TEST_F(SceneFlow, ADeathBelongsToItsOwnRun) {
    // Pauses 300 ms after the death, before the loss is announced, so that it is still pending
    // when the menu is used.
    const auto dieAndPause = [&] {
        destroyFleet();
        advance(300ms);
        pause();
    };
    startStage(STAGE_01);
    dieAndPause();
    choose("RESTART STAGE");
    waitForPlay();
    // Long enough for the old death to be announced, had it survived the restart.
    advance(3s);
    EXPECT_EQ(outcomes, "");

    dieAndPause();
    choose("EXIT");
    advance(10s);
    EXPECT_EQ(outcomes, "");
    choose("CONTINUE");
    choose("RESUME");
    // Leaving by EXIT holds the death instead of dropping it: it goes on after RESUME and is
    // announced once.
    waitFor("!DEAD!");
    EXPECT_EQ(outcomes, "lost ");
}

TEST_F(SceneFlow, AFleetThatDiesUnderTheTalliesHasStillWon) {
    startStage({"EASY", "LEVEL 01", "TRAINING"});
    // No gun is touched meanwhile, since an idle fleet wins the training.
    waitFor("STAGE CLEAR", 10min);
    advance(3s);
    // The win stands already, so a death at this point must not add a loss.
    destroyFleet();
    advance(20s);
    EXPECT_EQ(outcomes, "won ");
}

TEST_F(SceneFlow, EveryStageLoadsAndStartsWithoutComplaint) {
    int stagesStarted = 0;
    for (const ModeRecord& mode : core.gameStructure.modes()) {
        for (const LevelRecord& level : mode.levels) {
            for (const StageRecord& stage : level.stages) {
                // One and the same game goes through all the stages, which also tests that leaving
                // by EXIT clears the way for the next start.
                startStage({mode.name, level.name, stage.name});
                advance(3s);
                pause();
                choose("EXIT");
                ++stagesStarted;
            }
        }
    }
    // Without this count the loops would pass even if the structure held no stages at all.
    EXPECT_EQ(stagesStarted, 54);
    EXPECT_EQ(printedLines(), std::vector<std::string>{});
}

} // namespace
} // namespace kelbrin::vorthane
