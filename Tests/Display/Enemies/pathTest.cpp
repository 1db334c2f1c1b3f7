/*
 * Checks how a Path turns a speed into a position and firings for each tick. pathOf builds the
 * path from sections, and walk steps it and hands back the last step. A path keeps its progress
 * from one walk to the next, so the expected numbers add up over a test and the order of its calls
 * matters.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/path.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/course.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// One unit a tick; with lengths that are powers of two, every step is exact.
constexpr double UNIT_SPEED = 60;

Path pathOf(const PathSections& sections, const FiringToggles& toggles = {}, std::size_t repeats = 0) {
    const auto [curves, pattern] = pathAndFiringUtils::simplifySections(sections, repeats);
    return Path(curves, std::vector(toggles.size(), pattern), toggles);
}

// Steps before the last are thrown away together with their firings. On a path that has already
// ended, value() throws and the test fails.
PathStep walk(Path& path, int ticks, double speed = UNIT_SPEED) {
    for (int tick = 1; tick < ticks; ++tick) {
        path.getUpdatedPosition(speed);
    }
    return path.getUpdatedPosition(speed).value();
}

TEST(Path, WalksEachCurveAtTheSpeedOfTheMomentAndThenEndsForGood) {
    Path path = pathOf(Course({0, 0}).lineTo({0, 8}).lineTo({64, 8}));
    // A tick is a sixtieth of a second, so speed 120 covers 2 units; the 6 ticks after the
    // standstill cover the remaining 6 of 8.
    EXPECT_EQ(walk(path, 1, 120).position, (Point{0, 2}));
    EXPECT_EQ(walk(path, 5, 0).position, (Point{0, 2}));
    EXPECT_EQ(walk(path, 6).position, (Point{0, 8}));
    EXPECT_EQ(walk(path, 1).position, (Point{1, 8}));
    EXPECT_EQ(walk(path, 63).position, (Point{64, 8}));
    EXPECT_FALSE(path.getUpdatedPosition(UNIT_SPEED));
    path.pause();
    EXPECT_FALSE(path.getUpdatedPosition(0));
}

TEST(Path, KeepsAnEvenSpeedRoundBends) {
    Path path = pathOf(Course({0, 0}).curveTo({0, 20}, {200, 100}, {200, 300}));
    Point last = path.getStartingPosition();
    while (const auto step = path.getUpdatedPosition(UNIT_SPEED)) {
        EXPECT_NEAR(length(step->position - last), 1, 0.1);
        last = step->position;
    }
    EXPECT_LT(length(path.getEndingPosition() - last), 1.1);
}

TEST(Path, MeasuresItselfUpToAnyParameter) {
    const Path path = pathOf(Course({0, 0}).lineTo({0, 8}).hold(16).lineTo({64, 8}));
    // The figures fit a hold that counts as two stretches of 16: 8 + 16 / 2 = 16 at parameter 1.5,
    // and 8 + 32 + 64 = 104 in all.
    EXPECT_EQ(path.calculateLengthOfPathTill(1.5), 16);
    EXPECT_EQ(path.calculateTotalLengthOfPath(), 104);
}

TEST(Path, StandsStillAndHoldsItsFireWhilePaused) {
    Path path = pathOf(Course({0, 0}).lineTo({0, 64}, {0, 0.01}), {{true}});
    EXPECT_THAT(walk(path, 1).firings, ElementsAre(FieldsAre(0, 0, Point{0, 0})));
    path.pause();
    path.pause();
    EXPECT_THAT(walk(path, 1), FieldsAre(Point{0, 1}, IsEmpty()));
    path.resume();
    // The second position was passed in the first step too, and has waited its turn.
    EXPECT_THAT(walk(path, 1), FieldsAre(Point{0, 2}, ElementsAre(FieldsAre(0, 1, Point{0, 0.64}))));
}

TEST(Path, EachPatternFiresByItsOwnCycleOfToggles) {
    // Beat n takes toggle n modulo the length of its list, so {true, true, false} fires at beats
    // 0, 1 and 3.
    Path path = pathOf(Course({0, 0}).lineTo({0, 64}, atEndsOfBeats(4)), {{true, false}, {false}, {true, true, false}});
    EXPECT_THAT(walk(path, 16).firings, ElementsAre(FieldsAre(0, 0, Point{0, 16}), FieldsAre(2, 0, Point{0, 16})));
    EXPECT_THAT(walk(path, 16).firings, ElementsAre(FieldsAre(2, 1, Point{0, 32})));
    EXPECT_THAT(walk(path, 16).firings, ElementsAre(FieldsAre(0, 2, Point{0, 48})));
    EXPECT_THAT(walk(path, 16).firings, ElementsAre(FieldsAre(2, 3, Point{0, 64})));
}

TEST(Path, HoldsAtTheEndOfTheLeadInAndFiresFromThere) {
    constexpr Point POST{0, 8};
    Path path =
        pathOf({Course({0, 0}).lineTo(POST), Course(POST).hold(16, {0.5}), Course(POST).lineTo({8, 8})}, {{true}}, 2);
    walk(path, 8);
    // Two repeats of a hold with two stretches give 4 beats of 16 units: 8 ticks reach the middle,
    // where it fires, and 4 ticks at double speed cover the other 8.
    for (std::size_t beat = 0; beat < 4; ++beat) {
        EXPECT_THAT(walk(path, 8), FieldsAre(POST, ElementsAre(FieldsAre(0, beat, POST))));
        EXPECT_THAT(walk(path, 4, 2 * UNIT_SPEED), FieldsAre(POST, IsEmpty()));
    }
    EXPECT_EQ(walk(path, 1).position, (Point{1, 8}));
}

TEST(Path, GetsPastAPointWhereTheDerivativeVanishes) {
    // The control point lies on the start, so the derivative is zero there and a step divided by
    // it would give no usable parameter.
    Path path = pathOf(Course({0, 0}).curveTo({0, 0}, {0, 64}));
    EXPECT_TRUE(path.getUpdatedPosition(1));
}

} // namespace
} // namespace kelbrin::vorthane
