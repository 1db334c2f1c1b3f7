/*
 * Launches barriers and armed barriers on an EnemyStage and checks their damage bars, how they
 * stop bullets, where they burst and which lanes they fire down. Most checks come down to the x
 * positions of sprites, which xsOf takes from placesOf and which are compared in order. Each case
 * starts from a new stage, so sprites of an earlier one cannot be counted.
 */
#include "Display/Enemies/enemyStage.h"

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<double> xsOf(const std::vector<Point>& places) {
    std::vector<double> xs;
    std::ranges::transform(places, std::back_inserter(xs), &Point::x);
    return xs;
}

TEST(Barrier, ItsBarTravelsWithItAndDropsAtEachThird) {
    EnemyStage stage;
    const auto barrier = stage.launch("lb", {.p = 2, .s = 3});
    stage.advance(1s);
    const Sprite& bar = *stage.sprites("a_18_big_barrier_bar").at(0);
    EXPECT_EQ(bar.position(), barrier->sprite()->position());
    for (const auto& [hitPoints, stageOfBar] : {std::pair{254, '1'}, {253, '2'}, {127, '2'}, {126, '3'}}) {
        // Deals just the difference, so the barrier is left with the number wanted: from 253 down
        // to 127 that is 126. The list must therefore run downwards.
        barrier->hit(barrier->hitPoints() - hitPoints);
        EXPECT_EQ(bar.sequence().name.back(), stageOfBar) << hitPoints;
    }

    // One blow from full strength has to bring the bar straight to its last picture.
    stage.launch("sb", {.p = 1})->hit(120);
    EXPECT_EQ(stage.sprites("a_14_barrier_bar3").size(), 1);
}

TEST(Barrier, StopsEvenAnUltraBulletAndTakesItOnce) {
    EnemyStage stage;
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    const auto front = stage.launch("sb", {.p = 18, .s = 3});
    const auto behind = stage.launch("sb", {.p = 3, .s = 3});
    stage.advance(4s);
    stage.tapGun(3);
    stage.advance(2s);
    // One bullet takes 3 from 180. Counted twice it would leave 174, and had it flown on, the
    // barrier behind would have lost some too.
    EXPECT_EQ(front->hitPoints(), 177);
    EXPECT_EQ(behind->hitPoints(), 180);
}

TEST(Barrier, BurstsAlongItsWidthAndDropsAPodInEachLaneThatItCovers) {
    const struct {
        const char* name;
        int variant;
        std::vector<double> burstsInWidths;
        std::vector<double> pods;
    } CASES[] = {
        {"sb", 4, {0}, {64}},
        {"mb", 3, {-0.25, 0.25}, {0, 64}},
        {"mbh", 1, {-0.25, 0.25}, {-128, -64}},
        {"lb", 3, {-1.0 / 3, 0, 1.0 / 3}, {0, 64, 128}},
    };
    for (const auto& [name, variant, burstsInWidths, pods] : CASES) {
        SCOPED_TRACE(name);
        EnemyStage stage;
        const auto barrier = stage.launch(name, {.p = variant});
        std::vector<double> bursts;
        for (const double widths : burstsInWidths) {
            // Worked out before the fatal hit, while the sprite can still be measured. The offsets
            // are shares of the width from the middle: 0.25 of a width of 128 is 32.
            bursts.push_back(barrier->x + widths * barrier->sprite()->width());
        }
        barrier->hit(1000);
        // The bursts are there at once, while the pods need the delay below. The tolerance absorbs
        // the rounding of the thirds.
        EXPECT_THAT(xsOf(stage.placesOf("smallExplosion2")), testing::Pointwise(testing::DoubleNear(1e-9), bursts));
        stage.advance(DELAY_BEFORE_POD_DROP);
        EXPECT_THAT(xsOf(stage.placesOf("podTurbo")), ElementsAreArray(pods));
    }
}

TEST(BarrierHarrier, FiresEachPatternDownItsOwnLane) {
    // Gives the x of each red bullet on screen as soon as the first bullets appear, so a later
    // volley cannot mix in.
    const auto firstVolley = [](const char* name, const FiringToggles& toggles) {
        EnemyStage stage;
        stage.launch(name, {.p = 2, .firingToggles = toggles, .s = 3, .ps = 3});
        stage.waitFor("eBullet");
        return xsOf(stage.placesOf("eBulletRed"));
    };
    EXPECT_THAT(firstVolley("sbh", {{true}}), ElementsAre(-64));
    EXPECT_THAT(firstVolley("mbh", {{true}, {true}}), ElementsAre(-64, 0));
    // The toggles stand for lanes from left to right, here -64, 0 and 64. Switching off the middle
    // one leaves its lane empty and does not shift the others.
    EXPECT_THAT(firstVolley("lbh", {{true}, {false}, {true}}), ElementsAre(-64, 64));
    EXPECT_THAT(firstVolley("lbh", {{false}, {true}, {true}}), ElementsAre(0, 64));
}

} // namespace
} // namespace kelbrin::vorthane
