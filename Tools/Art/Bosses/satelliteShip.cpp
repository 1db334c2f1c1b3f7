// The satellite ship's layers, which all lie on one spot: jaws, body, flames, docks and the cover of its core.
#include "Bosses/bossSheets.h"
#include "Craft/fittings.h"

namespace art {
namespace {

// The layers share this frame size, so they line up when drawn at one spot.
constexpr int WIDTH = 137;
constexpr int HEIGHT = 115;
// Measured from the frame's centre with y growing downwards, so the core sits a little above the
// middle.
constexpr Vec CORE = {0, -8};
constexpr Vec DOCK = {32.1, 11.1};
// These guns point backwards until the ship turns over.
constexpr Vec TURRET = {63.4, -31};

void paintWings(Canvas& canvas, int step) {
    for (const Vec muzzle : bothSides({TURRET}))
        barrel(canvas, muzzle, 24, 5, UP, PINK, pulse(step));
    panelled(canvas, symmetric({{8, -36}, {52, -15}, {64, -13}, {64, -1}, {50, 3}, {10, 24}}), GUNMETAL, SLAB, 8);
    solid(canvas, polygon({{56, -15}, {66, -17}, {66, 1}, {60, 19}, {55, 3}}).paired(), AMETHYST, BLADE);
    // Takes the steps backwards, 2, 1, 0, while the muzzles take them forwards.
    lamp(canvas, line({{61.4, -10}, {61, 3}}, 1.5).paired(), PINK, pulse(2 - step));
    for (const Vec engine : bothSides({{21, -31}, {37, -24}})) {
        solid(canvas, box(engine, 10, 16, 2), STEEL, domed(5));
        solid(canvas, box(engine + Vec{0, -6.5}, 11, 3, 1), GUNMETAL, INLAY);
    }
    panelled(canvas, polygon({{14, -33}, {53, -16}, {53, 0}, {44, -7}, {18, -10}}).paired(), AMETHYST, SLAB, 16);
    solid(canvas, polygon({{22, -26}, {49, -14}, {49, -10}, {22, -21}}).paired(), BONE, INLAY);
    solid(canvas, line({{24, -15.8}, {38, -12}}, 3.8).paired(), CARBON, INLAY);
    // The light whose number equals the step is fully lit, so the bright spot runs outwards over
    // the three frames.
    for (int light = 0; light < 3; ++light)
        lamp(canvas, box({25.0 + 6 * light, -15.5 + 1.6 * light}, 3.6, 2, 1).paired(), PINK, light == step ? 1 : 0.45);
    for (const Vec socket : bothSides({DOCK + Vec{0, -7}})) {
        solid(canvas, box(socket + Vec{0, 5}, 13, 12, 2), STEEL, domed(5));
        solid(canvas, circle(socket, 8), GUNMETAL, PLATE);
        orb(canvas, socket, 3.6, FIRE, pulse(step));
    }
}

void paintBody(Canvas& canvas, int step) {
    // The wings go first so that the hull painted next covers their inner ends.
    paintWings(canvas, step);
    solid(canvas, polygon({{5, -34}, {12, -48}, {15, -28}}).paired(), BONE, BLADE);
    panelled(canvas, symmetric({{7, -41}, {19, -24}, {21, 4}, {11, 25}}), AMETHYST,
             {.bevel = 3.6, .shadow = 3, .slope = 0.62}, 17);
    grille(canvas, {0, -31}, 10, 9, 4);
    grille(canvas, {0, 16}, 13, 8, 3);
    solid(canvas, circle(CORE, 16), CARBON, PLATE);
    // Eight arcs stand 45 degrees apart and turn by 15 per step. After 0, 15 and 30 the next turn
    // would be 45, which looks like 0, so the loop has no jump.
    lamp(canvas, arc(12.6, 14.4, 6, 39).around(8).rotated(15 * step).moved(CORE), DANGER, 0.9);
    orb(canvas, CORE, 9, DANGER, 0.8 + 0.1 * step);
    halo(canvas, VIOLET.deep);
}

void paintCover(Canvas& canvas, int step) {
    solid(canvas, symmetric({{8, -28}, {18, -18}, {18, 0}, {8, 13}}), GUNMETAL, PLATE);
    // Both half shapes start at x = 0.6, so once mirrored they leave a gap 1.2 wide down the
    // middle.
    const Shape shell = polygon({{0.6, -30}, {10, -26}, {17, -16}, {16, -9}, {0.6, -13}});
    const Shape cheek = polygon({{0.6, 0}, {8, -1}, {17, -5}, {14, 5}, {5, 15}, {0.6, 11}});
    solid(canvas, (shell + cheek).paired(), BONE, {.bevel = 2.4, .slope = 0.6});
    solid(canvas, symmetric({{0, -34}, {4, -24}, {0, -11}}), AMETHYST, BLADE);
    lamp(canvas, symmetric({{0, -8}, {14.5, -8.4}, {8, -3.6}, {0, -2.6}}), DANGER, pulse(step), 5);
    lamp(canvas, circle({5.0 * (step - 1), -5.6}, 1.8), FIRE, 1, 5);
    seam(canvas, (line({{5, 3}, {4, 9}}, 0.7) + line({{9, 2}, {8, 7}}, 0.7)).paired());
}

void paintDocks(Canvas& canvas) {
    // Spans 196 degrees about a point 4 below the dock, the same point the last flames leave from,
    // so the clamps frame those flames.
    const Shape clamp = arc(14.5, 19, 172, 368).moved(DOCK + Vec{0, 4});
    solid(canvas, clamp.paired(), STEEL, {.bevel = 1.4});
    hazardStripes(canvas, arc(15.4, 18.1, 235, 305).moved(DOCK + Vec{0, 4}).paired(), FIRE.body);
    solid(canvas, polygon({{46, 12}, {52, 12}, {52, 22}, {48, 27}}).paired(), AMETHYST, BLADE);
}

// They close from wide open to shut.
void paintJaws(Canvas& canvas, int step) {
    // Steps 0, 1 and 2 give 1, 0.5 and 0. The 2.0 matters: with integer division step 1 would be
    // as wide open as step 0.
    const double gape = 1 - step / 2.0;
    solid(canvas, box({0, 26}, 17, 14, 3), GUNMETAL, PLATE);
    lamp(canvas, ellipse({0, 31}, 4, 5), FIRE, 0.5 + 0.5 * gape, 4 + 7 * gape);
    // Turns the shape about its own origin before moving it to the hinge at (9, 22), since the
    // other order would swing it round the frame's centre. The angle goes from -24 over -12 to 0,
    // and the mirrored jaw comes last.
    const auto hinged = [&](const Shape& shape) { return shape.rotated(-24 * gape).moved({9, 22}).paired(); };
    solid(canvas, hinged(polygon({{0, 8}, {-8, 13}, {-2, 15}, {-8, 20}, {-1, 22}})), CHROME, BLADE);
    solid(canvas, hinged(polygon({{-3, -3}, {5, -3}, {7, 13}, {1, 26}, {-8, 32}, {-2, 20}, {-2, 9}})), BONE, BLADE);
    halo(canvas, VIOLET.deep);
}

void paintCruisingFlames(Canvas& canvas, int step) {
    for (const Vec nozzle : bothSides({{21, -39}}))
        flame(canvas, {nozzle, 8, 18}, VIOLET, step);
    // The outer pair is one step ahead of the inner one, so the flames do not flicker in unison.
    for (const Vec nozzle : bothSides({{37, -32}}))
        flame(canvas, {nozzle, 8, 22}, VIOLET, step + 1);
}

// From the empty docks, which become its engines once it has turned over.
void paintLastFlames(Canvas& canvas, int step) {
    for (const Vec nozzle : bothSides({DOCK + Vec{0, 4}})) {
        flame(canvas, {nozzle, 12, 41, DOWN}, FIRE, step);
        glow(canvas, nozzle, FIRE.body.faded(0.6), 14);
    }
}

} // namespace

void addSatelliteShip(Sheet& sheet) {
    // Adds three frames and a sequence over their names. The stem ends in 0, so the names run from
    // SB_body01 to SB_body03, and the code below looks frames up by them.
    const auto addLayer = [&](const char* stem, const char* sequence, int time, void (*paint)(Canvas&, int)) {
        sheet.addSeries(stem, 3, WIDTH, HEIGHT, paint);
        sheet.sequences.push_back({sequence, numbered(stem, {1, 2, 3}), time});
    };
    addLayer("SB_body0", "satBossBody", 300, paintBody);
    // clang-format off
    sheet.frame("SB_body01").outline = {{{-51.22, -16.63}, {-51.65, 2.44}, {-10.49, 24.76}, {8.12, 25.22},
                                         {51.80, 2.31}, {51.54, -16.71}, {7.13, -40.95}, {-7.35, -41.09}}};
    // clang-format on
    addLayer("SB_cover0", "satBossCover", 300, paintCover);
    addLayer("SB_flamesFirst0", "satBossFlameFirst", 300, paintCruisingFlames);
    addLayer("SB_flamesSecond0", "satBossFlameSecond", 300, paintLastFlames);
    addLayer("SB_jaws0", "satBossJawsMoveLoop", 600, paintJaws);
    // Reuses the frames of the loop above but plays them once, ending on SB_jaws03, the shut jaws
    // that the still sequence holds.
    sheet.sequences.push_back({"satBossJawsMove", numbered("SB_jaws0", {1, 2, 3}), 600, Play::Once});
    sheet.sequences.push_back({"satBossJawsStill", {"SB_jaws03"}, 400, Play::Once});
    // The docks do not change with a step, so one frame is enough.
    sheet.frames.push_back({"SB_satelliteDocks", WIDTH, HEIGHT, paintDocks});
    sheet.sequences.push_back({"satBossDocks", {"SB_satelliteDocks"}, 400, Play::Once});
}

} // namespace art
