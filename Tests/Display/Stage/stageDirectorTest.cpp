/*
 * Checks the director that takes a stage from loading its layers through the descent into play,
 * and on through pauses, suspension, the win and its removal. The first tests drive a ready-made
 * TestStage with events such as BeginDescent, EndDescent and StageWinMid. The StageScenes tests
 * deactivate that stage's director and let StageSceneComposer build stages as scenes of the same
 * engine. Two measures recur: snapshot() tells whether anything has moved, and census() whether
 * anything is left behind.
 */
#include "Display/Scenes/Stages/Layers/Main/explosion.h"
#include "Display/Scenes/Stages/stageSceneComposer.h"
#include "Display/Stage/standIns.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using testing::UnorderedElementsAreArray;

// The place and frame of everything on show.
auto snapshot(const TestStage& stage) {
    std::vector<std::tuple<double, double, int>> picture;
    forEachShown(stage.engine.display.everything(), [&](const DisplayObject& object) {
        const auto* sprite = dynamic_cast<const Sprite*>(&object);
        // What is no sprite gets frame 0. Pictures are compared entry by entry, so the order of
        // the display counts as well.
        picture.emplace_back(object.x, object.y, sprite ? sprite->frame() : 0);
    });
    return picture;
}

// Puts several kinds of motion under way at once: two touches on the guns, a hint, a hostile shot
// and an explosion. Nothing is tidied up here, and 400 ms have passed on return.
void stirUp(TestStage& stage) {
    stage.holdGun(1);
    stage.swipeGun(5);
    stage.advance(300ms);
    stage.send(TrainingHint{"TAP", 0, 1, 2000ms});
    StandInShot::fire(stage, {64, 0});
    showExplosion(stage.context(), ExplosionKind::shieldExplosion, {});
    stage.advance(100ms);
}

// Taken as one tuple, so a single leftover object, body, pending task or listener makes two
// censuses differ.
auto census(const Engine& engine) {
    return std::tuple(engine.display.objectCount(), engine.physics.bodyCount(), engine.scheduler.pendingCount(),
                      engine.events.listenerCount());
}

TEST(StageDirector, ReadsTheLayersOfItsGraphicsProfileAndStartsAtTheEndOfTheDescent) {
    // Looked up with profile - 1, so the rows have to follow the values of the profile constants:
    // the first row, with layer 7 alone, belongs to the value 1.
    const std::vector<int> layersByProfile[] = {{7}, {1, 2, 3, 4, 7}, {1, 2, 3, 4, 5, 6, 7}};
    for (const int profile : {PROFILE_LOW, PROFILE_MEDIUM, PROFILE_HIGH}) {
        TestStage stage{{.profile = profile, .startsPlaying = false}};
        std::vector<int> layers;
        int starts = 0;
        stage.owner.listen<TiledTranslationComplete>(
            [&](const auto& event) { layers.push_back(event.tiledLayerIndex); });
        stage.owner.listen<StageDidStart>([&] { ++starts; });
        // Comes before the stage is ready and must not count as a start: starts is still 0 after
        // the descent has begun.
        stage.send(EndDescent{});
        ASSERT_TRUE(stage.advanceUntil([&] { return stage.isReady(); }));
        EXPECT_THAT(layers, UnorderedElementsAreArray(layersByProfile[profile - 1]));
        EXPECT_TRUE(shown<Image>(stage.engine.display).empty());

        stage.send(BeginDescent{1500ms});
        // A pause asked for during the descent is not taken up, so the game loop is still running
        // 1500 ms later.
        stage.pause();
        stage.advance(1500ms);
        EXPECT_FALSE(stage.context().gameLoop.isPaused());
        EXPECT_EQ(shown<Image>(stage.engine.display).empty(), profile == PROFILE_LOW);
        EXPECT_EQ(starts, 0);

        stage.send(EndDescent{});
        // Repeated on purpose, since a second end of the descent must not start the stage again.
        stage.send(EndDescent{});
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(stage.sprites("button").size(), 5);
    }
}

TEST(StageDirector, ALayerWhoseSlotComesDuringTheDescentFadesIn) {
    TestStage stage{{.profile = PROFILE_MEDIUM, .startsPlaying = false}};
    ASSERT_TRUE(stage.advanceUntil([&] { return stage.isReady(); }));
    stage.send(BeginDescent{1500ms});
    stage.tick();
    const auto faintestLayer = [&] {
        // The answer is also 1 while no tile is on show, so a value below 0.2 proves that a layer
        // has appeared and is still faint.
        double alpha = 1;
        for (const Image* tile : shown<Image>(stage.engine.display)) {
            alpha = std::min(alpha, tile->parent()->alpha);
        }
        return alpha;
    };
    EXPECT_TRUE(stage.advanceUntil([&] { return faintestLayer() < 0.2; }, 1500ms));
    stage.advance(2s);
    EXPECT_EQ(faintestLayer(), 1);
}

TEST(StageDirector, NothingMovesInAPauseWhateverThePowerLevelDoes) {
    TestStage stage{{.profile = PROFILE_HIGH}};
    stage.advance(3s);
    stirUp(stage);
    stage.pause();
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    // Taken after the power level has risen, so that what the rise itself changes does not pass
    // for motion.
    const auto paused = snapshot(stage);
    EXPECT_FALSE(stage.advanceUntil([&] { return snapshot(stage) != paused; }, 3s));

    stage.resume();
    // The default speed of StandInShot::fire(), which the shot has to regain in full after the
    // pause.
    EXPECT_EQ(stage.sprites("eBullet").at(0)->linearVelocity.y, 200);
    for (const Sprite* sprite : stage.sprites("")) {
        EXPECT_TRUE(sprite->isPlaying()) << sprite->sequence().name;
    }
}

TEST(StageDirector, ASuspendAsksForThePauseMenuUnlessItIsPaused) {
    TestStage stage;
    int asked = 0;
    stage.owner.listen<InGameMenuShow>([&] {
        ++asked;
        // The listener does the pausing, as the stage itself just asks for the menu. The second
        // suspend therefore finds a paused stage and asks no more.
        stage.pause();
    });
    stage.send(ApplicationSuspend{});
    stage.send(ApplicationSuspend{});
    EXPECT_EQ(asked, 1);
}

TEST(StageDirector, TheWinWarpsEveryLayerAway) {
    TestStage stage{{.profile = PROFILE_HIGH}};
    stage.context().outcome.requestWin();
    stage.send(StageWinMid{2500ms, 500ms});
    stage.advance(2500ms);
    EXPECT_GT(shown<Image>(stage.engine.display).size(), 20);
    // This makes 3200 ms in all, past both the 2500 and the 500 ms of the event. The images that
    // remain are as many as the progress sprites.
    stage.advance(700ms);
    EXPECT_EQ(shown<Image>(stage.engine.display).size(), stage.sprites("progress").size());
}

class StageScenes : public testing::Test {
protected:
    TestStage stage{{.profile = PROFILE_HIGH, .startsPlaying = false}};
    SceneManager& scenes = stage.engine.scenes;

    StageScenes() {
        // Takes the ready-made stage out of play, so that the tests deal with composed stages
        // alone. The tick comes before a first census is taken.
        stage.director().deactivate();
        stage.tick();
    }

    void enter(const std::string& name) {
        // The scene is given the address of the record, which the fixture keeps for the whole
        // test. For a name that is still held, the held scene has to come back as it was, not a
        // new one.
        StageSceneComposer{stage.services()}.create({name, "", {.stage = &stage.record}});
        scenes.goTo(name);
    }

    void play() {
        // The layers need this time, because an EndDescent that comes before the stage is ready
        // starts nothing. The touches on the guns are still down on return.
        stage.advance(4s);
        stage.send(EndDescent{});
        stage.holdGun(1);
        stage.swipeGun(5);
        stage.advance(500ms);
    }
};

TEST_F(StageScenes, AHeldStageComesBackAsItWasLeft) {
    int stops = 0;
    stage.owner.listen<StageDidStop>([&] { ++stops; });
    enter("stage");
    play();
    stage.pause();
    const auto left = snapshot(stage);

    scenes.add("menu", std::make_unique<Scene>(stage.engine.owner));
    scenes.goTo("menu");
    EXPECT_EQ(stops, 1);
    stage.advance(5s);
    enter("stage");
    EXPECT_EQ(snapshot(stage), left);

    enter("another stage");
    // Entering a stage under a new name drops the one that was held. Five buttons further down,
    // not ten, confirm it.
    EXPECT_FALSE(scenes.holds("stage"));
    play();
    EXPECT_EQ(stage.sprites("button").size(), 5);
    EXPECT_FALSE(stage.sprites("bullet").empty());
}

TEST_F(StageScenes, AStageLeavesNothingBehindWheneverItIsRemoved) {
    const auto before = census(stage.engine);
    // The moments are: still loading, loaded but not started, in play, paused in play, and 700 ms
    // into the fleet's explosions, before the loss is due.
    const std::function<void()> moments[] = {
        [&] { stage.advance(100ms); },
        [&] { stage.advance(4s); },
        [&] { play(); },
        [&] { play(), stage.pause(); },
        [&] { play(), stage.core.powerUpSystem.hit(1000), stage.advance(700ms); },
    };
    for (const auto& reachMoment : moments) {
        // The power belongs to the core and outlives the scene, so a fleet destroyed in one round
        // would stay without power in the next.
        stage.core.powerUpSystem.reset();
        enter("stage");
        reachMoment();
        scenes.removeAll();
        // play() leaves its touches down, and they would outlast the stage. The 400 ms give what
        // is still running out time to end before the count.
        stage.touches().cancelAll();
        stage.advance(400ms);
        // The message is the index of the moment that failed, from 0 to 4.
        EXPECT_EQ(census(stage.engine), before) << &reachMoment - moments;
        EXPECT_EQ(stage.engine.mixer.findFreeChannel(STAGE_MUSIC_CHANNEL_TURBO), STAGE_MUSIC_CHANNEL_TURBO);
    }
}

} // namespace
} // namespace kelbrin::vorthane
