// The five guns, each on its own length of the deck, and the buttons that shine through them.
#include "Craft/fittings.h"
#include "Fleet/fleetSheet.h"

namespace art {
namespace {

// The frame is the touch area. Its upper half is empty: the shield stands on its centre, ahead of the gun.
constexpr int GUN_WIDTH = 64;
constexpr int GUN_HEIGHT = 150;
// Must stay odd, so that one gun stands on the middle lane.
constexpr int GUNS = 5;
// Centre of the window in the gun's frame. The button has a frame of its own and is painted about
// that one's centre.
constexpr Vec BUTTON = {0, 29};
// The hole, its rim and the button derive from this. The hole's radius is 12.5, the button's 12,
// and the rim starts at 12.1, so it covers the cut edge.
constexpr double WINDOW_RADIUS = 11.5;

void deck(Canvas& canvas, int lane) {
    // It runs off the frame's foot into the hull, and the outermost lengths slope away as the wing's tips.
    const double left = lane == -2 ? 12 : 0;
    const double right = lane == 2 ? 12 : 0;
    solid(canvas, polygon({{-31.6 + left, 53}, {31.6 - right, 53}, {31.6, 66}, {31.6, 80}, {-31.6, 80}, {-31.6, 66}}),
          GUNMETAL, {.bevel = 1});
    for (const int side : {-1, 1}) {
        // The outer side of an outermost lane ends in a wing tip in place of the shoulder plate.
        // For lane 2 that is the right side only; its left side still gets the plate.
        if (lane == 2 * side) {
            solid(canvas, polygon({{18, 54}, {27, 46}, {31, 58}, {31, 80}, {18, 80}}).scaled(side, 1), COBALT, BLADE);
            continue;
        }
        // Reaches x = 36 although the frame ends at 32, so the plate's outer edge is cut off and
        // neighbouring lanes join without a border.
        solid(canvas, polygon({{14, 57}, {36, 57}, {36, 66}, {14, 66}}).scaled(side, 1), COBALT, PLATE);
        solid(canvas, box({side * 26.0, 70.5}, 20, 3), STEEL, domed(1.5));
        rivets(canvas, {{side * 27.0, 61.5}});
    }
    solid(canvas, symmetric({{13, 44}, {19, 58}, {19, 80}}), CERAMIC, {.bevel = 1.6});
    solid(canvas, symmetric({{7, 50}, {11, 60}, {11, 80}}), GUNMETAL, INLAY);
    solid(canvas, box({6.5, 68}, 3, 22).paired(), STEEL, domed(1.5));
    for (const double y : {62.0, 66.5, 71.0})
        lamp(canvas, box({0, y}, 5, 2, 0.8), RUNNING_LIGHT, 0.7, 2);
    rivets(canvas, bothSides({{14.5, 62}, {14.5, 70}}));
}

// Lanes 1 and -1 have twin barrels, the middle lane a large one flanked by two small ones, and the
// outermost lanes the large one alone.
void muzzles(Canvas& canvas, int lane) {
    if (std::abs(lane) == 1) {
        for (const Vec muzzle : bothSides({{3.6, 2}}))
            barrel(canvas, muzzle, 16, 4, UP, RUNNING_LIGHT, 0.5);
        return;
    }
    if (lane == 0) {
        for (const Vec muzzle : bothSides({{8.5, 6}}))
            barrel(canvas, muzzle, 14, 3, UP, RUNNING_LIGHT, 0.5);
    }
    barrel(canvas, {0, 1.5}, 16, 7, UP, RUNNING_LIGHT, 0.5);
}

void paintGun(Canvas& canvas, int index) {
    // Turns the index 0 to 4 into a lane from -2 to 2, with 0 in the middle.
    const int lane = index - GUNS / 2;
    deck(canvas, lane);
    muzzles(canvas, lane);
    solid(canvas, symmetric({{9, 12}, {22, 24}, {22, 42}, {11, 54}}), GUNMETAL, PLATE);

    // The cheeks start further back towards the wing's tips: at 3, 5.5 and 8 for lanes 0, 1 and 2.
    const double tip = 3 + 2.5 * std::abs(lane);
    const Shape cheek =
        polygon({{16, tip}, {23, 17}, {27, 31}, {25, 45}, {15, 55}, {12, 47}, {18, 37}, {18, 23}, {14, 15}});
    solid(canvas, cheek.paired(), CERAMIC, {.bevel = 1.7});
    solid(canvas, polygon({{20.5, 24}, {23, 24}, {25, 31}, {23.6, 41}, {20.5, 41}}).paired(), COBALT, INLAY);
    solid(canvas, symmetric({{6, 44}, {8, 52}, {0, 57}}), COBALT, BLADE);

    // Cuts through all that is painted so far, so it must follow the deck and the body and precede
    // the rim, which would otherwise lose its inner edge.
    canvas.fill(circle(BUTTON, WINDOW_RADIUS + 1), WHITE, Blend::Erase);
    solid(canvas, ring(BUTTON, WINDOW_RADIUS + 0.6, 15.5), STEEL, domed(1.8));
    solid(canvas, arc(12.6, 16.6, 36, 54).around(4).moved(BUTTON), GUNMETAL, INLAY);
}

void paintButton(Canvas& canvas, const Energy& energy, int step) {
    orb(canvas, {}, WINDOW_RADIUS + 0.5, energy, 0.68 + 0.11 * step);
    canvas.fill(arc(8.2, 9.2, 8, 52).around(6).rotated(20 * step), energy.hot.faded(0.55));
    const Shape chevron = symmetric({{0, -5.5}, {5.5, 1}, {5.5, 4.6}, {0, 0}});
    canvas.fill(chevron, energy.deep.lit(0.55).faded(0.8));
    fadeEdges(canvas, 3);
}

void paintBarrelFlash(Canvas& canvas, int step) {
    // Peaks at the second frame and then shrinks: 9.2, 11, 9.2, 7.4, 5.6.
    const double size = 11 - 1.8 * std::abs(step - 1);
    lamp(canvas, star(4, size * 0.25, size).scaled(0.7, 1), TURBO, 1 - 0.1 * step, 4);
}

} // namespace

void addGuns(Sheet& sheet) {
    // From the muzzle, just behind the shield, down to the deck.
    const Points outline = {{-17, 3}, {17, 3}, {27, 28}, {27, 56}, {-27, 56}, {-27, 28}};
    sheet.addSeries("fleetGun", GUNS, GUN_WIDTH, GUN_HEIGHT, paintGun);
    // Is told only a count, so it must directly follow the guns, before the flashes join the
    // sheet.
    sheet.outlineLast(GUNS, outline);

    sheet.addSeries("fleetBarrelFlash", 5, 32, 32, paintBarrelFlash);
    for (const PowerLevel& level : POWER_LEVELS) {
        const std::string stem = std::string("fleetButton") + level.name;
        // The capture copies the whole level, not the loop's reference, so the painter can outlive
        // the loop.
        sheet.addSeries(stem, 3, 36, 36, [=](Canvas& canvas, int step) { paintButton(canvas, level.energy, step); });
        // Down and up again, so that the glow swells and fades instead of jumping from one end to
        // the other.
        sheet.sequences.push_back({std::string("button") + level.name, numbered(stem, {3, 2, 1, 1, 2}), 500});
    }
}

} // namespace art
