/*
 * Pins down the edge values of small helpers: lane borders, hex tints, angles, the online check
 * and the debug loggers. The first tests work on literal numbers, while the network and logger
 * tests build a TestCore and read back the requests or printed lines.
 */
#include "Platform/Base/fatalError.h"
#include "Support/scriptedServices.h"
#include "Support/testCore.h"
#include "Utilities/geometry.h"
#include "Utilities/graphicsUtils.h"
#include "Utilities/lanes.h"

#include <gmock/gmock.h>

#include <numbers>

namespace kelbrin::vorthane {
namespace {

using std::numbers::pi;
using testing::ElementsAre;

TEST(Lanes, ABorderBelongsToTheLaneOnItsRight) {
    // Lanes are 64 wide and lane 0 is centred on 0, so it runs from -32 up to but not including
    // 32. For 1000, (1000 + 32) / 64 is 16.1, hence lane 16.
    for (const auto& [x, lane] : {std::pair{0.0, 0}, {31.9, 0}, {32, 1}, {-32, 0}, {-32.1, -1}, {1000, 16}}) {
        EXPECT_EQ(lanes::laneFromX(x), lane) << x;
    }
    EXPECT_EQ(lanes::xCenterOfNearestLane(100), 128);
    // The nearest lane is held within -6 to 6: 1000 lies in lane 16 but gets the centre of lane 6,
    // 6 * 64 = 384.
    EXPECT_EQ(lanes::xCenterOfNearestLane(1000), 384);
    EXPECT_EQ(lanes::xCenterOfNearestLane(-1000), -384);
}

TEST(Lanes, TheVisibleOnesFillTheScreen) {
    EXPECT_EQ(lanes::lane[-2].xLeft, -160);
    EXPECT_EQ(lanes::lane[2].xRight, 160);
    EXPECT_TRUE(lanes::lane[2].visible);
    EXPECT_FALSE(lanes::lane[3].visible);
}

TEST(Tints, AreReadInAnyCaseAndMultiplyWithWhiteAsNeutral) {
    using namespace graphicsUtils;
    EXPECT_EQ(convertHexColorToRgbColor("#3800ff"), (Color{56, 0, 255}));
    EXPECT_EQ(convertHexColorToRgbColor("3800FF"), (Color{56, 0, 255}));
    // A pair that is not hex, here 1z, and the single digit left at the end both read as 255.
    EXPECT_EQ(convertHexColorToRgbColor("1z020"), (Color{255, 2, 255}));
    EXPECT_EQ(mutiplyTwoHexColorsAndConvertToRgb("#ffffff", "340075"), (Color{52, 0, 117}));
    // 128 * 255 * 128 / (255 * 255) is about 64.25, and the result is not rounded.
    EXPECT_DOUBLE_EQ(mutiplyThreeHexColorsAndConvertToRgb("808080", "ffffff", "808080").g, 16384.0 / 255);
}

TEST(Geometry, AnglesRunClockwiseFromStraightUpWithinOneTurn) {
    using namespace geometry;
    EXPECT_EQ(angleBetweenTwoPoints({3, 4}, {3, 4}), 0);
    EXPECT_EQ(angleBetweenTwoPoints({}, {0, -10}), 0);
    EXPECT_DOUBLE_EQ(angleBetweenTwoPoints({}, {0, 10}), pi);
    EXPECT_DOUBLE_EQ(angleBetweenTwoPoints({}, {-10, 0}), 1.5 * pi);
    EXPECT_DOUBLE_EQ(convertRadiansToDegrees(-pi / 2), 270);
    EXPECT_EQ(convertRadiansToDegrees(2 * pi), 0);
    // A tiny negative angle plus a full turn rounds to exactly 360 in a double, which must still
    // come out as 0.
    EXPECT_EQ(convertRadiansToDegrees(-1e-20), 0);
    EXPECT_DOUBLE_EQ(convertDegreesToRadians(450), pi / 2);
}

TEST(NetworkUtils, AsksTheDeploymentsHostAndWaitsASecondAtMost) {
    // Declared before the game, which is given its address, so that it is destroyed after it.
    ScriptedSystem system;
    TestCore game{{.system = &system}};
    EXPECT_TRUE(game.core.networkUtils.checkIfOnline());
    EXPECT_THAT(system.requests,
                ElementsAre("connect " + game.core.deployment.connectivityProbeHost + ":80 within 1000"));
    system.isOnline = false;
    EXPECT_FALSE(game.core.networkUtils.checkIfOnline());
}

TEST(Loggers, PrintOnlyInADebuggingBuildAndNeverTheFields) {
    const auto log = [](Core& core) {
        core.dummyAnalytics.init("key");
        core.dummyAnalytics.logEvent("ADD_CREDITS", {{"quantity", 3}});
        core.logging.logMessage(2, "path", "too short");
    };
    TestCore release;
    log(release.core);
    EXPECT_THAT(release.printedLines(), ElementsAre());

    TestCore debugging{{}, {.DEBUGGING = true}};
    log(debugging.core);
    EXPECT_THAT(debugging.printedLines(), ElementsAre("ADD_CREDITS", "Priority 2: path: too short"));
    EXPECT_THROW(debugging.core.logging.logMessage(4, "path", ""), FatalError);
}

} // namespace
} // namespace kelbrin::vorthane
