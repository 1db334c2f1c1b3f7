/*
 * Drives the lower and the upper display through stage events and level changes, then looks for
 * their texts, sprites and sounds. The lower one comes with the test stage, while the tests build
 * the upper one on the same engine and core, so both react to the same level. The parameterised
 * tests run once for each of three screens and measure positions from the visible area.
 */
#include "Display/UpperHud/upperHud.h"
#include "Support/testStage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;

TEST(LowerHud, ANewLevelNameReplacesTheOldAndShowsForItsOwnSecond) {
    TestStage stage;
    stage.raisePowerLevelTo(POWER_LEVEL_HYPER);
    stage.advance(300ms);
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    // This is 1250 ms after the first name, whose second is over, and 950 ms into the second
    // name's own.
    stage.advance(950ms);
    EXPECT_THAT(shownTexts(stage.engine.display), ElementsAre("ULTRA!"));
    stage.advance(50ms);
    EXPECT_FALSE(stage.shows("ULTRA!"));
}

TEST(LowerHud, AHintShowsItsTextAndItsFingerForItsDurationOfPlay) {
    TestStage stage;
    stage.send(TrainingHint{"TAP", -1, 1, 2000ms});
    EXPECT_NEAR(stage.centreOf("TAP").x, 160, 0.01);
    EXPECT_NEAR(stage.centreOf("TAP").y, 210, 0.01);
    EXPECT_EQ(stage.sprites("hintTap").at(0)->position(), (Point{-64, 434}));

    // A hint sent in the pause is dropped, and the 5 s do not count: 1950 of the 2000 ms have
    // passed when TAP is looked for.
    stage.pause();
    stage.send(TrainingHint{"UNSEEN", 0, 2, 2000ms});
    stage.advance(5s);
    stage.resume();
    stage.advance(1950ms);
    EXPECT_THAT(shownTexts(stage.engine.display), ElementsAre("TAP"));
    EXPECT_EQ(stage.sprites("hint").size(), 1);

    // Even an empty text replaces the hint on show.
    stage.send(TrainingHint{"", 0, 3, 1ms});
    EXPECT_FALSE(stage.shows("TAP"));
    stage.advance(200ms);
    EXPECT_TRUE(stage.sprites("hint").empty());
}

TEST(LowerHud, TheRevivalCountsDownInThePauseThenResumesAndGrantsImmunity) {
    TestStage stage;
    stage.pause();
    // The loop must already run again when this event goes out, although the count before it takes
    // place in the pause.
    stage.owner.listen<StageReviveMid>([&] { EXPECT_FALSE(stage.context().gameLoop.isPaused()); });
    stage.send(RevivalCountDownStart{});
    for (const char* count : {"3", "2", "1"}) {
        EXPECT_THAT(shownTexts(stage.engine.display), ElementsAre(count));
        EXPECT_TRUE(stage.context().gameLoop.isPaused());
        stage.advance(1s);
    }
    EXPECT_THAT(shownTexts(stage.engine.display), ElementsAre());
    EXPECT_TRUE(stage.core.powerUpSystem.isImmune());
}

class UpperHudOnScreen : public testing::TestWithParam<Screen> {
protected:
    TestStage stage{{.screen = GetParam()}};
    Core& core = stage.core;
    // Declared after the stage, whose engine and core it uses, so that it is built later and
    // destroyed earlier.
    UpperHud hud{stage.engine,       core.globals,       core.spriteUtils,           core.sounds,
                 core.powerUpSystem, core.scoringSystem, stage.engine.display.root()};
    Rect visible = GetParam().visibleArea();

    bool isSilent() const {
        // The search starts at the first regular channel and returns that one if it is free, so a
        // sound is noticed while it occupies this channel.
        return stage.engine.mixer.findFreeChannel(SOUND_EFFECTS_CHANNEL_FIRST_REGULAR) ==
               SOUND_EFFECTS_CHANNEL_FIRST_REGULAR;
    }
};

TEST_P(UpperHudOnScreen, TheStripAndTheScoreHugTheVisibleEdges) {
    EXPECT_TRUE(stage.sprites("energy").empty());
    hud.activateIfNecessary();
    // The second call must not add another strip: the four segments stay four.
    hud.activateIfNecessary();
    EXPECT_EQ(stage.sprites("energy").size(), 4);

    core.powerUpSystem.powerUp(6);
    core.scoringSystem.add(950.5);
    stage.advance(200ms);
    const Rect hyper = stage.sprites("energyHyper").at(0)->contentBounds();
    EXPECT_NEAR(hyper.right(), 160, 0.01);
    EXPECT_NEAR(hyper.width, visible.width, 0.01);
    EXPECT_NEAR(hyper.centre().y, visible.top, 0.01);
    // The score is padded on the left and shows 950.5 as 950.
    const Text* score = findText(stage.engine.display, "            950");
    ASSERT_TRUE(score);
    EXPECT_NEAR(score->contentBounds().right(), visible.right() - 10, 0.01);

    stage.raisePowerLevelTo(POWER_LEVEL_HYPER);
    EXPECT_EQ(score->color, PowerUpSystem::powerLevelColors[POWER_LEVEL_HYPER]);
}

TEST_P(UpperHudOnScreen, TheMenuButtonAnswersOnlyWhileItShows) {
    int asked = 0;
    stage.owner.listen<InGameMenuShow>([&] { ++asked; });
    const Point button{visible.left + 40, visible.top + 42};
    stage.tap(button);
    hud.showMenuButton();
    // A press alone asks for nothing; the menu is requested on release.
    const TouchId touch = stage.press(button);
    EXPECT_EQ(asked, 0);
    stage.touches().end(touch, button);
    EXPECT_EQ(asked, 1);
}

TEST_P(UpperHudOnScreen, TheStripSoundsALevelChangeUnlessMutedAndRunsAgainAfterARestart) {
    hud.activateIfNecessary();
    core.powerUpSystem.reset();
    hud.powerBar().mute();
    stage.raisePowerLevelTo(POWER_LEVEL_HYPER);
    EXPECT_TRUE(isSilent());
    hud.powerBar().unmute();
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    EXPECT_FALSE(isSilent());

    const Sprite& segment = *stage.sprites("energyTurbo").at(0);
    stage.pause();
    EXPECT_FALSE(segment.isPlaying());
    // The start of a stage sets the segment running again without a call to resume.
    stage.send(StageDidStart{});
    EXPECT_TRUE(segment.isPlaying());
}

TEST_P(UpperHudOnScreen, OnceDeactivatedItShowsAndSoundsNothing) {
    hud.activateIfNecessary();
    hud.showMenuButton();
    hud.deactivate();
    stage.raisePowerLevelTo(POWER_LEVEL_HYPER);
    EXPECT_TRUE(isSilent());
    EXPECT_TRUE(stage.sprites("energy").empty());
    EXPECT_TRUE(stage.sprites("menu").empty());
    // What is left is the lower display's text; the score has gone with the upper one.
    EXPECT_THAT(shownTexts(stage.engine.display), ElementsAre("HYPER!"));
}

TEST(UpperHud, TheFrameRateMeterCountsTheFramesDrawnInEachSecond) {
    TestStage stage;
    Core& core = stage.core;
    core.globals.SHOW_PERFORMANCE_INFO = true;
    const UpperHud hud{stage.engine,       core.globals,       core.spriteUtils,           core.sounds,
                       core.powerUpSystem, core.scoringSystem, stage.engine.display.root()};
    const TemporaryFolder folder;
    stage.savePng(folder.path() / "first.png");
    stage.savePng(folder.path() / "second.png");
    stage.advance(1s);
    // Saving a picture draws a frame, and advancing the clock draws none. Two pictures therefore
    // read as 2 FPS, and the next second as 0.
    EXPECT_NEAR(stage.centreOf("2 FPS").x, 160, 0.01);
    stage.advance(1s);
    EXPECT_TRUE(stage.shows("0 FPS"));
}

std::string nameOf(const testing::TestParamInfo<Screen>& info) {
    // GoogleTest allows only letters, digits and underscores in these names, hence a form such as
    // 320x568.
    return fmt::format("{}x{}", info.param.actualContentWidth, info.param.actualContentHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, UpperHudOnScreen,
                         testing::Values(Screen{320, 480}, Screen{320, 480, 320, 568}, Screen{320, 480, 360, 480}),
                         nameOf);

} // namespace
} // namespace kelbrin::vorthane
