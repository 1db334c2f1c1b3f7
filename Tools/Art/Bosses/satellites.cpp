// What the satellite ship lets loose: its three-gunned satellites and its missiles.
#include "Bosses/bossSheets.h"
#include "Craft/fittings.h"

namespace art {
namespace {

void paintSatellite(Canvas& canvas, int step) {
    // Each side gun is turned by 35 degrees against its own side, which swings its breech inwards
    // and leaves its muzzle pointing down and out.
    for (const int side : {-1, 1})
        barrel(canvas, {side * 13.5, 22}, 14, 3.4, -35.0 * side, PINK, pulse(step));
    // Runs 1.0, 0.8, 0.6 while the side guns run 0.6, 0.8, 1.0, so the middle gun is brightest
    // when they are dimmest.
    barrel(canvas, {0, 27}, 14, 4, DOWN, PINK, pulse(2 - step));
    solid(canvas, box({0, -10}, 9, 7, 1.5), STEEL, domed(4));
    solid(canvas, symmetric({{10, -9}, {14.5, 6}, {9, 16}, {0, 19}}).rounded(4), MAGENTA, domed(10));
    solid(canvas, polygon({{7, -8}, {12, -14}, {15, 3}, {12, 9}, {10.5, 0}}).paired(), BONE, BLADE);
    solid(canvas, circle({0, 5}, 8.4), CARBON, INLAY);
    // Three arcs 120 degrees apart turn 40 degrees a step. A fourth step would look like the
    // first, so frames 1, 2, 3 loop without a jump.
    lamp(canvas, arc(6.8, 7.8, 0, 70).around(3).rotated(40 * step).moved({0, 5}), PINK, 0.9, 2);
    orb(canvas, {0, 5}, 4.2, PINK, pulse(step));
    halo(canvas, VIOLET.deep);
    // Painted after the halo, so that the flame gets no halo of its own. At full length it ends at
    // y = -13 - 16 = -29, just inside a frame 60 high.
    flame(canvas, {{0, -13}, 7, 16}, VIOLET, step);
}

} // namespace

void addSatellites(Sheet& sheet) {
    sheet.addSeries("SB_satellite0", 3, 36, 60, paintSatellite);
    sheet.addSeries("SB_bigMissile0", 3, 19, 30, [](Canvas& c, int step) { paintMissile(c, -3, 14, 5.6, step); });
    sheet.addSeries("SB_smallMissile0", 3, 15, 27, [](Canvas& c, int step) { paintMissile(c, -1, 12.6, 4, step); });
    // clang-format off
    sheet.frame("SB_satellite01").outline = {{{0.32, 19.17}, {8.93, 15.93}, {14.22, 5.80}, {11.20, -9.47},
                                              {-12.25, -9.00}, {-14.43, 7.65}, {-9.10, 16.29}}};
    sheet.frame("SB_bigMissile01").outline = {{{0.18, 14.22}, {6.37, 10.83}, {8.38, 6.09}, {6.91, -2.35},
                                               {-7.42, -2.41}, {-8.09, 6.14}, {-6.40, 10.98}}};
    sheet.frame("SB_smallMissile01").outline = {{{-0.25, 12.80}, {5.04, 10.44}, {6.43, 0.98}, {-6.42, 1.10},
                                                 {-5.19, 9.97}}};
    // clang-format on
    sheet.sequences.push_back({"satBossSatellite", numbered("SB_satellite0", {1, 2, 3}), 300});
    sheet.sequences.push_back({"satBossBigMissile", numbered("SB_bigMissile0", {1, 2, 3}), 300});
    sheet.sequences.push_back({"satBossSmallMissle", numbered("SB_smallMissile0", {1, 2, 3}), 300});
}

} // namespace art
