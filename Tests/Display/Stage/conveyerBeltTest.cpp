/*
 * Tests the two kinds of belt that carry a stage's objects into play: the main belt, which also
 * feeds the progress bar and requests the win, and the parallax belts behind it, which loop, end
 * or go into warp. Cargo objects write each call they get into a shared log, with + for activate,
 * - for deactivate and ^ for loop, followed by their row. The order of the entries is therefore
 * the order in which the belt acted. The expected times follow from rows of 64 units and a pace
 * set by the power level.
 */
#include "Support/testStage.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;

// Notes what its belt does to it.
struct Cargo : FormationObject {
    std::vector<std::string>& log;

    Cargo(std::vector<std::string>& events, int row, double yOffset) : log(events) {
        tiledRow = row;
        // The middle of the row, counted upwards from the bottom: row 1 gives -32 and row 3 gives
        // -160, two rows of 64 further on.
        yActivate = (0.5 - row) * 64 + yOffset;
    }

    void note(const std::string& what) { log.push_back(what + std::to_string(tiledRow)); }
    void activate() override { note("+"); }
    void deactivate(bool) override { note("-"); }
    void loop(double length) override {
        // Moves the object up by one length of the layer, so that it falls due again one round
        // later.
        yActivate -= length;
        note("^");
    }
};

TestStageOptions cargoOnRows(std::vector<std::string>& log, const std::vector<int>& rows, int height) {
    TestStageOptions options{.rows = height};
    // Holds the log by reference, so the log has to outlive the options and the stage made from
    // them.
    options.classMapping["cargo"] = [&log](auto&, const EnemyParameters& parameters) {
        return std::make_shared<Cargo>(log, parameters.tiledRow, 0);
    };
    for (const int row : rows) {
        options.objects.push_back({"cargo", row, {{"p", "1"}}});
    }
    return options;
}

TEST(MainBelt, ActivatesRowsAtThePaceOfThePowerLevelAndWinsEightRowsFromTheTop) {
    std::vector<std::string> log;
    TestStage stage{cargoOnRows(log, {1, 3, 7, 15}, 18)};
    stage.tick();
    EXPECT_THAT(log, ElementsAre("+1"));

    // At TURBO a row takes a second, so row 3 is due 2 s after row 1. The ten seconds of the pause
    // must not count towards that.
    stage.advance(1950ms);
    stage.pause();
    stage.advance(10s);
    stage.resume();
    EXPECT_EQ(log.size(), 1);
    stage.advance(50ms);
    EXPECT_EQ(log.size(), 2);

    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    // ULTRA halves the time to half a second a row, which makes row 7 due 2 s after row 3, just
    // beyond this step.
    stage.advance(1950ms);
    EXPECT_EQ(log.size(), 2);
    stage.advance(2s);
    EXPECT_TRUE(stage.requests.empty());
    // Two rows at TURBO and eight at ULTRA make ten, which is eight short of the 18 in the map,
    // and there the win is due. The belt then stops, so row 15 is never activated.
    stage.advance(100ms);
    EXPECT_THAT(stage.requests, ElementsAre(TestStage::Request::stageWin));
    stage.advance(10s);
    EXPECT_THAT(log, ElementsAre("+1", "+3", "+7"));
    EXPECT_EQ(stage.requests.size(), 1);
}

TEST(MainBelt, StopsAtAWinFromElsewhere) {
    std::vector<std::string> log;
    TestStage stage{cargoOnRows(log, {3}, 100)};
    stage.context().outcome.requestWin();
    // Row 3 would be due after 2 s, had the win not stopped the belt.
    stage.advance(5s);
    EXPECT_TRUE(log.empty());
}

TEST(MainBelt, FeedsTheProgressBarUpToItsEndUnlessABossDoes) {
    for (const bool isBossStage : {false, true}) {
        std::vector<std::string> log;
        TestStageOptions options = cargoOnRows(log, {11}, 100);
        options.nonAutoProgressBar = isBossStage;
        if (isBossStage) {
            // A boss stage's map must hold its boss: here one that feeds no progress of its own.
            options.classMapping["spboss"] = options.classMapping["cargo"];
            options.objects.front().name = "spboss";
        }
        TestStage stage{options};
        const Sprite& marker = *stage.sprites("progressTurbo").at(0);
        stage.advance(4750ms);
        EXPECT_NEAR(marker.x, isBossStage ? -75 : 0, 3);
        stage.advance(20s);
        // The marker is at its end after less than 25 s, when a quarter of the hundred rows has
        // passed, so its way does not stand for the height of the map. On the boss stage it has
        // not left its starting point.
        EXPECT_EQ(marker.x, isBossStage ? -75 : 75);
    }
}

class ParallaxBelt : public testing::Test {
protected:
    TestStage stage;
    Handle<Group> group = stage.engine.display.root().addGroup();
    std::vector<std::string> log;

    // Twenty rows, with cargo on the first and the fourteenth. A row takes a second at EASY's TURBO.
    std::shared_ptr<ParallaxConveyerBelt> start(int index, bool activateAllInitially = false) {
        const TiledFormationDetails details{.millisecondsPerTiledRow = 500,
                                            .activateAllInitially = activateAllInitially};
        const TiledFormation formation{20,
                                       {std::make_shared<Cargo>(log, 1, 480), std::make_shared<Cargo>(log, 14, 480)}};
        // The index decides how the layer behaves: the tests use 1 for one that loops and 5 for a
        // planet layer that ends.
        auto belt = std::make_shared<ParallaxConveyerBelt>(stage.owner, stage.core.powerUpSystem,
                                                           TiledLayer{index, details, group, stage.context().gameLoop},
                                                           formation);
        belt->activate();
        return belt;
    }

    double speedFactorAfter(Millis time) {
        stage.advance(time);
        const double before = group->y;
        stage.tick();
        // Turns the movement of a single tick into a multiple of one row per 500 ms. At a row a
        // second the group moves 0.064 units per millisecond, and 0.064 * 500 / 64 gives 0.5.
        return (group->y - before) / TICK.count() * 500 / 64;
    }
};

TEST_F(ParallaxBelt, ALoopingLayerBringsItsObjectsRoundAgain) {
    start(1);
    stage.advance(2900ms);
    EXPECT_THAT(log, ElementsAre("+1"));
    stage.advance(6900ms);
    EXPECT_THAT(log, ElementsAre("+1", "+14", "^1"));
    stage.advance(14s);
    // Each object is looped before it is activated again and is never deactivated in between.
    EXPECT_THAT(log, ElementsAre("+1", "+14", "^1", "+1", "^14", "+14", "^1"));
    // The belt was never shown, yet it has been working all the time.
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(ParallaxBelt, APlanetLayerEndsWhenItsTopComesIntoView) {
    const auto belt = start(5, true);
    EXPECT_THAT(log, ElementsAre("+1", "+14"));
    stage.advance(7900ms);
    EXPECT_THAT(log, ElementsAre("+1", "+14", "^1"));
    stage.advance(60s);
    EXPECT_THAT(std::vector(log.end() - 2, log.end()), ElementsAre("-1", "-14"));
    // The layer stops with its top at the edge of the view, at 1280 - 480 = 800. At 64 units a
    // second it would otherwise be beyond 4300 by now.
    EXPECT_NEAR(group->y, 20 * 64 - 480, 2);
}

TEST_F(ParallaxBelt, EasesOutOfAndIntoWarpAndOtherwiseFollowsThePowerLevel) {
    const auto belt = start(1);
    belt->show();
    belt->turnWarpOffInDuration(1000ms);
    EXPECT_NEAR(speedFactorAfter(0ms), 50, 1e-6);
    // The warp eases out quadratically from 50 to 0.5: half way through the time, three quarters
    // of the difference of 49.5 are gone, which leaves 12.875.
    EXPECT_NEAR(speedFactorAfter(500ms), 50 - 49.5 * 0.75, 1e-6);
    EXPECT_NEAR(speedFactorAfter(700ms), 0.5, 1e-6);
    stage.raisePowerLevelTo(POWER_LEVEL_HYPER);
    EXPECT_NEAR(speedFactorAfter(0ms), 0.8, 1e-6);

    belt->turnWarpOnInDuration(0ms, {}, 20, 100ms);
    EXPECT_NEAR(speedFactorAfter(500ms), 20, 1e-6);
    belt->turnWarpOnInDuration(1000ms, {}, 100, 500ms);
    // Easing in starts from the ordinary 0.8 of HYPER and not from the 20 of the warp before. Half
    // the time gives a quarter of the way to 100, that is 25.6.
    EXPECT_NEAR(speedFactorAfter(500ms), 0.8 + 99.2 * 0.25, 1e-6);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_NEAR(speedFactorAfter(1200ms), 100, 1e-6);
    // The group is still fully visible half way into the warp and has vanished once full speed is
    // reached.
    EXPECT_EQ(group->alpha, 0);
}

} // namespace
} // namespace kelbrin::vorthane
