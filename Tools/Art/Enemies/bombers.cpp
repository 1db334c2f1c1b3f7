// The bombers: stout copper hulls round a bomb bay whose doors slide open.
#include "Craft/fittings.h"
#include "Enemies/enemySheet.h"

namespace art {
namespace {

constexpr int SIZE = 60;
// All three hulls carry their bay here. It must stay at x = 0, because the doors are made by
// mirroring one of them.
constexpr Vec BAY = {0, 9};
constexpr double BAY_RADIUS = 8.5;

// A round belly between two ducted fans.
void paintHullA(Canvas& canvas, int step) {
    solid(canvas, polygon({{3, -14}, {12, -26}, {14, -17}, {11, -8}}).paired(), GUNMETAL, BLADE);
    solid(canvas, polygon({{8, -15}, {25, -8}, {28, 2}, {24, 18}, {19, 11}, {10, 16}}).paired(), COPPER,
          {.bevel = 1.6});
    for (const Vec fan : bothSides({{20, 1}})) {
        solid(canvas, circle(fan, 7.4), CARBON, PLATE);
        // Four blades look the same after a quarter turn, so three steps of 30 degrees loop
        // without a jump.
        solid(canvas, polygon({{0, 0}, {6, -2.6}, {6, 1.2}}).around(4).rotated(30 * step).moved(fan), CHROME, INLAY);
        solid(canvas, ring(fan, 6, 7.6), STEEL, domed(0.9));
        rivets(canvas, {fan}, 1.4);
    }
    solid(canvas, box({0, -18}, 9, 6, 1), STEEL, domed(3));
    solid(canvas, symmetric({{6, -19}, {13, -2}, {16, 15}, {6, 26}}).rounded(8), COPPER, domed(9));
    // The panel lines run round the bay at radius 13, clear of its collar, which ends at 10.7.
    seam(canvas, arc(13, 13.6, -160, -20).moved(BAY) + arc(13, 13.6, 30, 150).moved(BAY));
    solid(canvas, symmetric({{2.6, -16}, {6, -4}, {0, -3}}).rounded(1.5), CARBON, INLAY);
    lamp(canvas, symmetric({{1, -13.5}, {3.4, -5.6}}), DANGER, pulse(step));
    flame(canvas, {{0, -20}, 7, 10}, FIRE, step);
}

// A flying wing.
void paintHullB(Canvas& canvas, int step) {
    // Painted before the wing, which then covers the engines' front ends. The flames below start 5
    // behind these centres, so move both lists together.
    for (const Vec engine : bothSides({{9, -13}, {18, -12}}))
        solid(canvas, box(engine, 6, 11, 1.5), STEEL, domed(3));
    const Shape wing = symmetric({{0, -15}, {13, -9}, {27.5, -13}, {27.5, 1}, {12, 20}, {0, 24}});
    solid(canvas, wing, COPPER, {.bevel = 2.6, .slope = 0.6});
    solid(canvas, polygon({{6, -9}, {13, -6}, {14.5, 10}, {8, 19}}).paired(), GUNMETAL, INLAY);
    hazardStripes(canvas, polygon({{19, -7}, {24.6, -8.6}, {24.6, 0}, {19, 7}}).paired(), BONE.body);
    seam(canvas, line({{16, -8}, {16, 13}}, 0.6).paired());
    solid(canvas, symmetric({{0, -20}, {6, -13}, {7, -2}}).rounded(2), GUNMETAL, domed(5));
    lamp(canvas, symmetric({{0, -13}, {3, -9}, {2.4, -5}}), DANGER, pulse(step));
    for (const Vec nozzle : bothSides({{9, -18}, {18, -17}}))
        flame(canvas, {nozzle, 4.6, 11}, FIRE, step);
}

// An armoured barge between two fuel tanks.
void paintHullC(Canvas& canvas, int step) {
    solid(canvas, box({0, 0}, 40, 16), GUNMETAL, PLATE);
    for (const Vec tank : bothSides({{21, 2}})) {
        solid(canvas, box(tank, 11.5, 38, 6), COPPER, domed(5.7));
        solid(canvas, (box({0, -9}, 12.4, 2.6) + box({0, 9}, 12.4, 2.6)).moved(tank), STEEL, INLAY);
        solid(canvas, box(tank, 4.4, 12.4, 1.5), CARBON, INLAY);
        // Slides by 3.4 a step and reaches 5.4 from the middle, so it stays within the slot's 6.2.
        lamp(canvas, box(tank + Vec{0, 3.4 * (step - 1)}, 3, 4, 1.2), DANGER);
    }
    solid(canvas, box({0, -18}, 14, 6, 1), STEEL, domed(3));
    solid(canvas, symmetric({{8, -18}, {13.5, -11}, {13.5, 19}, {8, 25}}), COPPER, SLAB);
    rivets(canvas, bothSides({{9.6, -9}, {9.6, -1.5}, {8.4, 19.6}}));
    grille(canvas, {0, -12}, 13, 6, 3);
    solid(canvas, box({0, -5.4}, 16, 3.6, 1), CARBON, INLAY);
    lamp(canvas, box({4.6 * (step - 1), -5.4}, 5, 2, 1), DANGER);
    flame(canvas, {{0, -20}, 10, 10}, FIRE, step);
}

// `open` runs from 0 for closed doors to 1 for fully open, and `heat` sets how brightly the bay is
// lit.
struct Bay {
    double open = 0;
    double heat = 0.7;
};

void paintBay(Canvas& canvas, Bay bay) {
    solid(canvas, circle(BAY, BAY_RADIUS + 2.2), GUNMETAL, PLATE);
    lamp(canvas, circle(BAY, BAY_RADIUS), DANGER, bay.heat, 0);
    // The doors get a layer of their own so that they can be trimmed to the round bay without
    // erasing the hull around it.
    Canvas doors = canvas.layer();
    // The inner edge lies at 0.5 + 7 * open from the middle. Closed doors leave a slit 1 wide, and
    // open ones stop at 7.5, so a sliver still shows inside the rim at 8.5.
    const Shape door = box(BAY + Vec{6.5 + bay.open * (BAY_RADIUS - 1.5), 0}, 12, 24).paired();
    solid(doors, door, STEEL, {.bevel = 0.9, .outline = 0.4});
    hazardStripes(doors, box(BAY + Vec{4 + bay.open * (BAY_RADIUS - 1.5), 0}, 4.4, 24).paired(), COPPER.light);
    doors.fill(box({}, SIZE, SIZE) - circle(BAY, BAY_RADIUS), WHITE, Blend::Erase);
    canvas.draw(doors);
    seam(canvas, ring(BAY, BAY_RADIUS - 0.3, BAY_RADIUS + 0.4));
    // The product leaves closed doors without a glow, however hot the bay is.
    glow(canvas, BAY, DANGER.body.faded(bay.open * bay.heat), 17);
}

struct Bomber {
    const char* stem;
    const char* sequence;
    void (*paintHull)(Canvas&, int);
    std::vector<std::string> cruising; // The endings of its frames' names.
    std::vector<std::string> bombing;
};

// Adds eleven frames for a bomber: three with closed doors, three with the doors ajar and a hotter
// bay, and five that open and shut them. The endings listed in a Bomber must be among those made
// here.
void addBomber(Sheet& sheet, const Bomber& bomber) {
    const auto add = [&](const std::string& ending, int step, Bay bay) {
        // Copies what it needs, the hull's function included, so the painter does not refer to the
        // caller's local table.
        const Painter paint = [=, paintHull = bomber.paintHull](Canvas& canvas) {
            // The door frames run to step 4 but the hulls have three poses, so steps 3 and 4 reuse
            // poses 0 and 1.
            paintHull(canvas, step % 3);
            paintBay(canvas, bay);
            halo(canvas, FIRE.deep.faded(0.8));
        };
        sheet.frames.push_back(
            {.name = bomber.stem + ending, .width = SIZE, .height = SIZE, .paint = paint, .traced = true});
    };
    for (int step = 0; step < 3; ++step) {
        add(std::to_string(step + 1), step, {});
        add(std::to_string(step + 1) + "a", step, {0.06, 1});
    }
    // The doors open over three frames, stay open for a fourth while the bay cools, and are
    // closing in the fifth.
    constexpr std::array<Bay, 5> DOORS = {{{0.2, 0.7}, {0.42, 0.85}, {1, 1}, {1, 0.6}, {0.6, 0.4}}};
    for (int step = 0; step < std::ssize(DOORS); ++step)
        add("Door" + std::to_string(step + 1), step, DOORS[step]);

    // Takes the endings by value, so the prefix goes onto a copy and the Bomber is unchanged.
    // "Door1" becomes "bomberADoor1".
    const auto named = [&](std::vector<std::string> endings) {
        for (std::string& ending : endings)
            ending.insert(0, bomber.stem);
        return endings;
    };
    sheet.sequences.push_back({bomber.sequence, named(bomber.cruising), 400});
    sheet.sequences.push_back({std::string(bomber.sequence) + "_bomb", named(bomber.bombing), 500, Play::Once});
}

} // namespace

void addBombers(Sheet& sheet) {
    // clang-format off
    const Bomber bombers[] = {
        {"bomberA", "a_06_bomber", paintHullA, {"Door1", "3", "Door1", "Door2"}, {"Door3", "Door1", "3", "Door1", "Door2"}},
        {"bomberB", "a_07_bomber", paintHullB, {"Door2", "Door1", "3", "Door1"}, {"Door3", "Door1", "2", "Door1", "Door2"}},
        {"bomberC", "a_09_bomber", paintHullC, {"Door2", "Door1", "3", "Door1"}, {"Door3", "Door1", "2", "Door1", "Door2"}},
    };
    // clang-format on
    for (const Bomber& bomber : bombers)
        addBomber(sheet, bomber);
}

} // namespace art
