// The spinner. Its arm and gun are painted as the upper-left ones; the game turns them for the other three.
#include "Bosses/bossSheets.h"
#include "Craft/fittings.h"

namespace art {
namespace {

// Turns what is drawn pointing up onto the arm's diagonal.
Shape alongArm(const Shape& shape) {
    return shape.rotated(-45);
}

void paintBody(Canvas& canvas, int step) {
    solid(canvas, symmetric({{0, -34.6}, {8, -25}}).around(4), CHROME, BLADE);
    // Four sockets on the diagonals, where the arms join. The disc painted next has a radius of 27
    // and hides all but their outer ends.
    solid(canvas, alongArm(box({0, -27}, 17, 13, 2)).around(4), GUNMETAL, PLATE);
    solid(canvas, circle({}, 27), GUNMETAL, SLAB);
    // The ring shows only in the gaps between the armour plates that are painted over it, on
    // either side of each strut.
    lamp(canvas, ring({}, 16.5, 24), FIRE, pulse(step), 0);
    const Shape armour = polygon({{-7, -16}, {-15, -24}, {-7, -29}, {7, -29}, {15, -24}, {7, -16}});
    solid(canvas, alongArm(box({0, -21}, 4, 14)).around(4), STEEL, PLATE);
    solid(canvas, armour.around(4), CRIMSON, {.bevel = 2.2, .slope = 0.62});
    solid(canvas, symmetric({{0, -28}, {3, -23.5}, {0, -18}}).around(4), BONE, BLADE);
    solid(canvas, circle({}, 16.4), CARBON, PLATE);
    // Ten teeth stand 36 degrees apart and shift 12 degrees a step. Their inner ends, from x = 9,
    // vanish under the orb, whose rim reaches 9 + 1.96 = 10.96.
    solid(canvas, polygon({{9, -3}, {15.4, -4}, {15.4, 2}, {11, 3}}).around(10).rotated(12 * step), STEEL, INLAY);
    orb(canvas, {}, 9, FIRE, 0.8 + 0.1 * step);
    // The slit narrows as the orb brightens: its half-width goes 2.8, 2.1, 1.4.
    canvas.fill(symmetric({{0, -7}, {2.8 - 0.7 * step, 0}, {0, 7}}).rounded(2), INK.faded(0.9));
    halo(canvas, DANGER.deep);
}

void paintArm(Canvas& canvas, int step) {
    solid(canvas, alongArm(box({}, 9, 51, 2)), CARBON, PLATE);
    // Paired before it is turned, because the mirror line is x = 0. Turned first, the second rail
    // would land on the other diagonal.
    solid(canvas, alongArm(box({5, 0}, 3, 47, 1).paired()), STEEL, domed(1.5));
    // Cells 0 and 4 are bright in the first frame, 1 and 5 in the next, so two lights run outwards
    // along the arm. The pattern repeats after four steps, which is why the arm has four frames.
    for (int cell = 0; cell < 8; ++cell)
        lamp(canvas, alongArm(box({0, 19.25 - 5.5 * cell}, 4, 3.6, 1)), FIRE, cell % 4 == step ? 1 : 0.4);
    for (const double y : {-11.0, 11.0})
        solid(canvas, alongArm(box({0, y}, 16, 4.4, 1.4)), CRIMSON, PLATE);
    fadeEdges(canvas, 0.5);
}

void paintGun(Canvas& canvas, int step) {
    constexpr Vec HUB = {-3, -3};
    // Both muzzles draw back half a unit a step while their lights brighten. The two barrels
    // mirror each other across the arm's diagonal.
    barrel(canvas, {-4.5, -26.5 + 0.5 * step}, 17, 6, UP, PINK, pulse(step));
    barrel(canvas, {-26.5 + 0.5 * step, -4.5}, 17, 6, 90, PINK, pulse(step));
    solid(canvas, alongArm(symmetric({{0, -31}, {6, -16}})), CHROME, BLADE);
    const Shape fin = polygon({{8, -10}, {19, -8}, {24, 5}, {17, 1}, {8, 5}});
    solid(canvas, alongArm(fin.paired()), BONE, BLADE);
    solid(canvas, alongArm(box({0, 9}, 13, 10, 2)), GUNMETAL, PLATE);
    solid(canvas, regular(8, 15, 22.5).moved(HUB), CRIMSON, {.bevel = 3.4, .shadow = 2.4, .slope = 0.62});
    solid(canvas, circle(HUB, 8.6), CARBON, INLAY);
    lamp(canvas, arc(6.8, 7.9, 12, 78).around(4).rotated(20 * step).moved(HUB), PINK, 0.9, 2);
    orb(canvas, HUB, 4.2, PINK, pulse(step));
    halo(canvas, DANGER.deep);
}

} // namespace

void addSpinner(Sheet& sheet) {
    const std::string stem = "spinning-boss-";
    const auto missile = [](Canvas& canvas, int step) { paintMissile(canvas, -4, 14.4, 3.8, step); };
    sheet.addSeries(stem + "arm0", 4, 44, 44, paintArm);
    sheet.addSeries(stem + "body0", 3, 71, 71, paintBody);
    sheet.addSeries(stem + "gun0", 3, 56, 56, paintGun);
    sheet.addSeries(stem + "missile0", 3, 14, 31, missile, true);
    sheet.sequences.push_back({"spinningArm", numbered(stem + "arm0", {1, 2, 3, 4}), 319});
    // Frame 2 is shown again on the way back, so the light swells and sinks without a jump, and
    // the teeth rock to and fro instead of turning round.
    sheet.sequences.push_back({"spinningBody", numbered(stem + "body0", {1, 2, 3, 2}), 400});
    sheet.sequences.push_back({"spinningGun", numbered(stem + "gun0", {1, 2, 3, 2}), 400});
    sheet.sequences.push_back({"spinningMissile", numbered(stem + "missile0", {1, 2, 3, 2}), 200});
}

} // namespace art
