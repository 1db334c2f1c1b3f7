// Barriers (slate walls) and harriers (magenta walls with a cannon in each lane), and their damage bars.
#include "Craft/fittings.h"
#include "Enemies/enemySheet.h"

namespace art {
namespace {

constexpr int LANE = 64;
constexpr int HEIGHT = 60;
// The bar lies under the body and shows through a slot, far enough back that no bullet reaches both at once.
constexpr double BAR_Y = -11;
constexpr double BAR_HEIGHT = 6;

// Leaves 3 free at either end of the frame: 29, 61 and 93 for one, two and three lanes.
double halfWidth(int lanes) {
    return lanes * LANE / 2.0 - 3;
}

// Gives 34, 80 and 126. The slot in the body and the bar beneath it both take their width from
// here, so they stay aligned.
double barWidth(int lanes) {
    return lanes * 46 - 12;
}

// Centres the lanes about x = 0: two lanes lie at -32 and 32, three at -64, 0 and 64. Dividing by
// 2.0 matters, as whole-number division would put two lanes at 0 and 64.
Points laneCentres(int lanes) {
    Points centres;
    for (int lane = 0; lane < lanes; ++lane)
        centres.push_back({(lane - (lanes - 1) / 2.0) * LANE, 0});
    return centres;
}

// Joints lie midway between neighbouring lanes, which is where the centres of a wall one lane
// narrower fall. One lane has none, two have one at 0, and three have them at -32 and 32.
Points joints(int lanes) {
    return laneCentres(lanes - 1);
}

// The engines that hold a wall up, and the frame that ties its lanes together.
void paintChassis(Canvas& canvas, int lanes, const Material& paint) {
    for (const Vec lane : laneCentres(lanes)) {
        for (const Vec engine : bothSides({{13, -19}}))
            solid(canvas, box(lane + engine, 8, 7, 1.5), STEEL, domed(3.5));
    }
    const double half = halfWidth(lanes);
    const Shape frame = symmetric({{half - 8, -16}, {half - 3, -10}, {half - 3, 10}, {half - 9, 15}});
    panelled(canvas, frame, GUNMETAL, PLATE, 9);
    solid(canvas, box({0, -12.5}, 2 * half - 8, 2.6) + box({0, -8}, 2 * half - 8, 2.6), STEEL, domed(1.3));

    // A wider wall has a keel at each joint, and the widest a tower as well.
    for (const Vec joint : joints(lanes)) {
        solid(canvas, symmetric({{0, -27}, {8, -17}, {11, 12}, {0, 27}}).moved(joint), paint, {.bevel = 2});
        solid(canvas, symmetric({{3, 14}, {0, 23}}).moved(joint), CHROME, INLAY);
    }
    // With three lanes the middle of the wall is a lane and not a joint, so no keel stands there
    // and the tower has room.
    if (lanes == 3) {
        solid(canvas, symmetric({{5, -28}, {8, -24}, {8, -16}}), paint, PLATE);
        grille(canvas, {0, -23}, 9, 5, 2);
    }
}

// What barriers and harriers share on top: the bar's housing and slot, and the lights.
void finish(Canvas& canvas, int lanes, const Energy& energy, int step) {
    // Call this after the body is painted, because the slot is cut through whatever lies on the
    // canvas by then.
    const double width = barWidth(lanes);
    solid(canvas, symmetric({{width / 2 + 1, -19}, {width / 2 + 5, -14}, {width / 2 + 3, -5}}), SLATE, PLATE);
    for (const Vec joint : joints(lanes))
        orb(canvas, joint + Vec{0, 5}, 4.6, energy, pulse(step));
    halo(canvas, energy.deep.faded(0.8));
    for (const Vec lane : laneCentres(lanes)) {
        for (const Vec nozzle : bothSides({{13, -22}}))
            flame(canvas, {lane + nozzle, 6, 8}, energy, step);
    }
    // The ink is 1.4 larger than the slot each way, so a dark rim of 0.7 is left around it.
    canvas.fill(box({0, BAR_Y}, width + 1.4, BAR_HEIGHT + 1.4, 1.5), INK);
    // Erasing makes the slot transparent, which lets the separate bar frame show through. Anything
    // painted across it later would hide the bar.
    canvas.fill(box({0, BAR_Y}, width, BAR_HEIGHT, 1), WHITE, Blend::Erase);
}

void paintBarrier(Canvas& canvas, int lanes, int step) {
    const double half = halfWidth(lanes);
    paintChassis(canvas, lanes, SLATE);
    for (const Vec lane : laneCentres(lanes)) {
        const auto placed = [&](const Shape& shape) { return shape.moved(lane); };
        solid(canvas, placed(symmetric({{21, 12}, {21, 20}, {16, 25}})), STEEL, {.bevel = 1.6});
        hazardStripes(canvas, placed(symmetric({{18.5, 16}, {18.5, 19.4}, {15, 22.6}})), FIRE.body);
        solid(canvas, placed(symmetric({{24, -3}, {24, 9}, {18, 16}})), SLATE, SLAB);
        seam(canvas, placed(line({{13, -2}, {13, 8}, {9, 15}}, 0.6).paired()));
        solid(canvas, placed(regular(6, 8, 0).scaled(1.1, 0.85).moved({0, 6})), CARBON, INLAY);
        // There is one slat per step, at heights 3, 6 and 9. The bright one moves down a slat with
        // each frame while the others stay dim.
        for (int slat = 0; slat < 3; ++slat)
            lamp(canvas, placed(box({0, 3.0 + 3 * slat}, slat == 1 ? 12 : 8, 1.7, 0.8)), FIRE, slat == step ? 1 : 0.4);
        rivets(canvas, {lane + Vec{-17.5, 2}, lane + Vec{17.5, 2}, lane + Vec{-17.5, 8}, lane + Vec{17.5, 8}});
    }
    // Wider walls get taller buttresses: the reach is 18, 21 or 24 either side of the middle.
    const double reach = 15 + 3 * lanes;
    const Shape buttress = polygon({{half - 7, -reach}, {half, 5 - reach}, {half, reach - 6}, {half - 7, reach}});
    solid(canvas, buttress.paired(), SLATE, {.bevel = 1.8});
    // The lamp sits at -7, 0 and 7 over the three steps, so it runs down the buttress.
    lamp(canvas, box({half - 3.5, 7.0 * (step - 1)}, 1.8, 7, 1).paired(), FIRE);
    finish(canvas, lanes, FIRE, step);
}

void paintHarrier(Canvas& canvas, int lanes, int step) {
    const double half = halfWidth(lanes);
    paintChassis(canvas, lanes, MAGENTA);
    for (const Vec lane : laneCentres(lanes)) {
        const auto placed = [&](const Shape& shape) { return shape.moved(lane); };
        // The barrel draws back by 0.6 a step, from 27.5 to 26.3. The armour painted next overlaps
        // its root, so no gap opens there.
        barrel(canvas, lane + Vec{0, 27.5 - 0.6 * step}, 17, 6, DOWN, PINK, pulse(step));
        solid(canvas, placed(polygon({{9, 10}, {17, 10}, {11, 24}}).paired()), CHROME, BLADE);
        solid(canvas, placed(symmetric({{25, -3}, {23, 8}, {13, 16}, {8, 13}})), MAGENTA, SLAB);
        for (const Vec vent : bothSides({{16, 4}}))
            grille(canvas, lane + vent, 7, 7, 3);
        solid(canvas, placed(regular(8, 10, 22.5).moved({0, 6.5})), SLATE, {.bevel = 1.8});
        // Takes the pulse in reverse order, so the orb goes through the barrel's phases backwards.
        orb(canvas, lane + Vec{0, 6.5}, 3.8, PINK, pulse(2 - step));
    }
    const double reach = 18 + 3 * lanes;
    const Shape horn = polygon({{half - 9, -12}, {half - 2, -reach}, {half, -4}, {half - 3, reach - 2}, {half - 8, 6}});
    solid(canvas, horn.paired(), MAGENTA, BLADE);
    finish(canvas, lanes, PINK, step);
}

// `damage` is 0, 1 or 2 thirds.
void paintBar(Canvas& canvas, int lanes, int damage) {
    // Indexed by damage, so the whole bar changes colour with each third lost.
    constexpr std::array<Energy, 3> LIGHTS = {{{STEEL.body, BONE.light, WHITE}, FIRE, DANGER}};
    const double width = barWidth(lanes);
    // Gives 6, 9 or 12 cells. A multiple of three lets each third of damage end exactly between
    // two cells.
    const int cells = 3 * (lanes + 1);
    const double pitch = width / cells;
    // Reaches 1 beyond the slot on every side, under the body, so the slot's edge has ink behind
    // it.
    canvas.fill(box({0, BAR_Y}, width + 2, BAR_HEIGHT + 2), INK);
    for (int cell = 0; cell < cells; ++cell) {
        const Shape shape = box({(cell + 0.5) * pitch - width / 2, BAR_Y}, pitch - 1.2, BAR_HEIGHT - 1.4, 0.8);
        // Compares in whole numbers to avoid rounding. With 6 cells and damage 1, 3 * cell < 12
        // lights cells 0 to 3 and leaves the last two dark. The bar empties from the right, and at
        // damage 2 a third is still lit.
        if (3 * cell < (3 - damage) * cells)
            lamp(canvas, shape, LIGHTS[damage], 0.75, 0);
        else
            solid(canvas, shape, CARBON, INLAY);
    }
}

// Sequence names are spelt out because they follow no single pattern: "a_14_barrier_bar_2" stands
// beside "a_14_barrier_bar3". Build none of them from the stem.
struct Wall {
    const char* stem;
    int lanes;
    void (*paint)(Canvas&, int lanes, int step);
    const char* sequence;
    std::array<const char*, 3> barSequences;
};

// clang-format off
constexpr Wall WALLS[] = {
    {"smallBarrier", 1, paintBarrier, "a_14_barrier",
     {"a_14_barrier_bar_1", "a_14_barrier_bar_2", "a_14_barrier_bar3"}},
    {"smallBarrierHarrier", 1, paintHarrier, "a_15_barrier_harrier",
     {"a_15_barrier_harrier_bar_1", "a_15_barrier_harrier_bar2", "a_15_barrier_harrier_bar3"}},
    {"MediumBarrier", 2, paintBarrier, "a_16_medium_barrier",
     {"a_16_medium_barrier_bar_1", "a_16_medium_barrier_bar2", "a_16_medium_barrier_bar_3"}},
    {"MediumBarrierHarrier", 2, paintHarrier, "a_17_medium_barrier_harrier",
     {"a_17_mediumBarrier_harrier_bar_1", "a_17_medium_barrier_harrier_bar2", "a_17_medium_barrier_harrier_bar_3"}},
    {"largeBarrier", 3, paintBarrier, "a_18_big_barrier",
     {"a_18_big_barrier_bar_1", "a_18_big_barrier_bar_2", "a_18_big_barrier_bar_3"}},
    {"largeBarrierHarrier", 3, paintHarrier, "a_19_big_barrier_harrier",
     {"a_19_big_barrier_harrier_bar_1", "a_19_big_barrier_harrier_bar_2", "a_19_big_barrier_harrier_bar_3"}},
};
// clang-format on

} // namespace

void addBarriers(Sheet& sheet) {
    for (const Wall& wall : WALLS) {
        const int width = wall.lanes * LANE;
        // Although `wall` is a reference, capturing by value copies the Wall itself into the
        // painter.
        const auto body = [=](Canvas& canvas, int step) { wall.paint(canvas, wall.lanes, step); };
        sheet.addSeries(wall.stem, 3, width, HEIGHT, body, TRACED);
        sheet.sequences.push_back({wall.sequence, numbered(wall.stem, {1, 2, 3}), 300});

        const std::string barStem = std::string(wall.stem) + "_bar";
        const auto bar = [=](Canvas& canvas, int damage) { paintBar(canvas, wall.lanes, damage); };
        // Bar frames have the same size as the body's, so BAR_Y means the same place in both. Here
        // the series' step is the damage and not a moment in time.
        sheet.addSeries(barStem, 3, width, HEIGHT, bar, TRACED);
        // Each state of the bar is a sequence of a single frame. Damage counts from 0 and frames
        // from 1, so the undamaged bar of "smallBarrier" is "smallBarrier_bar1".
        for (int damage = 0; damage < 3; ++damage)
            sheet.sequences.push_back({wall.barSequences[damage], numbered(barStem, {damage + 1}), 400, Play::Once});
    }
}

} // namespace art
