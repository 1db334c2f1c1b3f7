/*
 * Holds points, derivative curves and arc lengths to values worked out by other means: exact
 * fractions, a numerical slope and a closed formula. Three curves, of degree one to three, serve
 * all the tests, and a single point stands for the simplest case. Parameters outside 0 to 1 must
 * act as the nearer end.
 */
#include "Utilities/bezierCurveUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelbrin::vorthane::bezierCurveUtils {
namespace {

// Its length is 5, from the sides 3 and 4.
const Curve LINE{{0, 0}, {3, 4}};
// The middle point makes x equal to the parameter, so a parameter can be read as x below.
const Curve PARABOLA{{0, 0}, {0.5, 0}, {1, 1}}; // y = x * x
const Curve CUBIC{{0, 0}, {0, 8}, {16, 8}, {16, 32}};

TEST(BezierCurveUtils, GivesThePointsOfEveryKindOfCurveAndClampsTheParameter) {
    EXPECT_EQ(calculateCoordinates(Curve(Point{2, 5}), 0.7), (Point{2, 5}));
    EXPECT_EQ(calculateCoordinates(LINE, 0.25), (Point{0.75, 1}));
    EXPECT_EQ(calculateCoordinates(PARABOLA, 0.25), (Point{0.25, 0.0625}));
    // The weights at 0.25 are 27, 27, 9 and 1 sixty-fourths: x is (9 * 16 + 16) / 64 = 2.5.
    EXPECT_EQ(calculateCoordinates(CUBIC, 0.25), (Point{2.5, 5}));
    EXPECT_EQ(calculateCoordinates(CUBIC, -1), CUBIC.start());
    EXPECT_EQ(calculateCoordinates(CUBIC, 2), CUBIC.end());
}

TEST(BezierCurveUtils, TheDerivativeCurveIsTheSlopeOfItsCurve) {
    constexpr double T = 0.3;
    constexpr double DT = 1e-6;
    for (const Curve& curve : {LINE, PARABOLA, CUBIC}) {
        // The central difference: the change over 2 * DT, hence the factor 0.5 / DT.
        const Point slope = (calculateCoordinates(curve, T + DT) - calculateCoordinates(curve, T - DT)) * (0.5 / DT);
        EXPECT_LT(length(calculateCoordinates(createDerivativeCurve(curve), T) - slope), 1e-6);
    }
}

TEST(BezierCurveUtils, MeasuresArcLengths) {
    EXPECT_EQ(calculateLengthOfCurve(Curve(Point{2, 5}), 1), 0);
    EXPECT_EQ(calculateLengthOfCurve(LINE, -1), 0);
    EXPECT_EQ(calculateLengthOfCurve(LINE, 0.5), 2.5);
    EXPECT_EQ(calculateLengthOfCurve(LINE, 2), 5);
    for (const double x : {0.4, 1.0}) {
        // The integral of sqrt(1 + 4x²) from 0 to x, about 1.479 at x = 1.
        EXPECT_NEAR(calculateLengthOfCurve(PARABOLA, x), x * std::hypot(1, 2 * x) / 2 + std::asinh(2 * x) / 4, 1e-10);
    }
}

} // namespace
} // namespace kelbrin::vorthane::bezierCurveUtils
