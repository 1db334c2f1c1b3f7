// The shooters: violet fighters whose barrels end where their bullets begin.
#include "Craft/fittings.h"
#include "Enemies/enemySheet.h"

namespace art {
namespace {

// Side of the square frames of the two banking fighters. The angled one is wider and has its own
// size.
constexpr int SIZE = 58;

// Wings swept forward round one long gun.
void paintPewPewA(Canvas& canvas, int step) {
    // The muzzle slides back by 0.6 a step, from 25 to 24.4 and 23.8. The gun is painted first, so
    // that the hull covers its rear end.
    barrel(canvas, {0, 25.0 - step * 0.6}, 20, 4.4, DOWN, PINK, pulse(step));
    solid(canvas, polygon({{5, -12}, {17, -10}, {17, -3}, {5, 3}}).paired(), GUNMETAL, PLATE);
    const Shape wing = polygon({{11, -13}, {16, -20}, {25, -6}, {24, 8}, {18, 21}, {17, 4}, {12, -3}});
    solid(canvas, wing.paired(), AMETHYST, {.bevel = 2});
    solid(canvas, polygon({{16, -15}, {22, -6}, {21.5, -1}, {15, -10}}).paired(), BONE, INLAY);
    // Counting the step down makes the wing lights run against the gun's own: when it is at step 0
    // they are at step 2, and they agree only at step 1.
    lamp(canvas, line({{21, 3}, {20, 10}}, 1.3).paired(), PINK, pulse(2 - step), 2.5);
    solid(canvas, box({0, -16}, 8, 6, 1), GUNMETAL, domed(4));
    solid(canvas, symmetric({{5, -16}, {9, -6}, {7, 6}, {3.5, 12}}).rounded(3), AMETHYST, domed(8));
    seam(canvas, line({{-6, -10}, {0, -12}, {6, -10}}, 0.6));
    orb(canvas, {0, -1}, 3.8, PINK, pulse(step));
    halo(canvas, VIOLET.deep);
    flame(canvas, {{0, -18}, 6.5, 11}, VIOLET, step);
}

// A gunship between two engine booms.
void paintPewPewB(Canvas& canvas, int step) {
    barrel(canvas, {0, 25.0 - step * 0.6}, 16, 7, DOWN, PINK, pulse(step));
    solid(canvas, symmetric({{0, -21}, {6, -11}, {20, -8}, {20, 1}, {9, 7}}), GUNMETAL, PLATE);
    // Everything in the loop is placed relative to the boom's centre. The flames at the end repeat
    // its 18.5, so move both together.
    for (const Vec boom : bothSides({{18.5, 0}})) {
        solid(canvas, box(boom + Vec{0, -15}, 6.5, 6, 1), STEEL, domed(3));
        solid(canvas, symmetric({{4, -14}, {5.5, -8}, {5, 5}, {0, 15}}).rounded(2).moved(boom), AMETHYST, domed(5));
        solid(canvas, box(boom + Vec{0, -7}, 10.6, 2.6), BONE, INLAY);
        lamp(canvas, box(boom + Vec{0, 2}, 1.8, 7, 1), PINK, pulse(2 - step), 2.5);
    }
    solid(canvas, symmetric({{0, -17}, {8, -11}, {11, 2}, {7, 13}}), AMETHYST, {.bevel = 3.4, .slope = 0.6});
    solid(canvas, symmetric({{0, -13}, {3, -9}, {2, -4}}), BONE, INLAY);
    solid(canvas, symmetric({{0, -1}, {7.5, -3}, {6.5, 4}, {0, 9}}), CARBON, INLAY);
    // Starts 0.8 off the middle line, so the two lit panes leave a dark bar 1.6 wide between them.
    lamp(canvas, polygon({{0.8, 2.4}, {5.8, -0.4}, {5, 3}, {0.8, 6}}).paired(), PINK, 0.8 + 0.1 * step, 2);
    halo(canvas, VIOLET.deep);
    for (const Vec nozzle : bothSides({{18.5, -17}}))
        flame(canvas, {nozzle, 5.5, 11}, VIOLET, step);
}

// A chevron with a gun splayed from either wing.
void paintAngled(Canvas& canvas, int step) {
    // The sign mirrors both the place and the splay of the guns. Their lights run in opposite
    // order, so they match only at step 1. 24.0 keeps the product a double, as braces refuse to
    // narrow an int.
    for (const int side : {-1, 1})
        barrel(canvas, {side * 24.0, 17}, 20, 4.6, -38.0 * side, PINK, pulse(side < 0 ? step : 2 - step));
    solid(canvas, box({0, -15}, 15, 7, 1.5), STEEL, domed(3.5));
    solid(canvas, symmetric({{8, -13}, {19, 0}, {12, 8}, {0, 3}}), GUNMETAL, PLATE);
    const Shape wing = polygon({{5, -15}, {14, -16}, {27.5, -1}, {27.5, 7}, {21, 3}, {14, 9}, {5, -2}});
    solid(canvas, wing.paired(), AMETHYST, {.bevel = 2});
    solid(canvas, polygon({{11, -13}, {13.4, -13}, {24.5, -0.6}, {24.5, 2}}).paired(), BONE, INLAY);
    // One of the three lights on each wing is at full strength in each frame, the one whose number
    // equals the step: {10.6, -3}, {12.8, -0.3} or {15, 2.4}.
    for (int light = 0; light < 3; ++light)
        lamp(canvas, circle({10.6 + 2.2 * light, -3 + 2.7 * light}, 0.9).paired(), PINK, light == step ? 1 : 0.5);
    solid(canvas, symmetric({{4, -16}, {9, -4}, {0, 19}}), AMETHYST, BLADE);
    orb(canvas, {0, -3}, 3.8, PINK, pulse(step));
    halo(canvas, VIOLET.deep);
    for (const Vec nozzle : bothSides({{4, -18}}))
        flame(canvas, {nozzle, 5, 9}, VIOLET, step);
}

} // namespace

void addShooters(Sheet& sheet) {
    addBankingSeries(sheet, "pewPewA", SIZE, paintPewPewA);
    addBankingSeries(sheet, "pewPewB", SIZE, paintPewPewB);
    // The suffixes must match those of addBankingSeries, with the empty one for the level pose. A
    // std::string is needed here, since two character pointers cannot be added. Each pass adds one
    // sequence for either fighter, six in all.
    for (const std::string pose : {"", "Left", "Right"}) {
        sheet.sequences.push_back({"a_08_pew_pew" + pose, numbered("pewPewA" + pose, {3, 2, 1}), 300});
        sheet.sequences.push_back({"a_10_pew_pew" + pose, numbered("pewPewB" + pose, {3, 2, 1}), 300});
    }
    // Wider than the others because the wings reach 27.5 to either side, which leaves 2.5 units of
    // margin in a frame of 60.
    sheet.addSeries("angled0", 3, 60, 54, paintAngled, TRACED);
    sheet.sequences.push_back({"a_13_angled", numbered("angled0", {3, 2, 1}), 300});
}

} // namespace art
