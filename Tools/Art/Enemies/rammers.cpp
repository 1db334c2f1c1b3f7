// The rammers that fly nose first: crimson, bladed and without a gun.
#include "Craft/fittings.h"
#include "Enemies/enemySheet.h"

namespace art {
namespace {

// Side of the square frames here. Shapes are drawn about the frame's centre, so they have 29 units
// each way: the sine's wing tips at 26 leave 3 for glow and outline.
constexpr int SIZE = 58;

// A dart.
void paintKamikaze(Canvas& canvas, int step) {
    const Shape wing = polygon({{4, -9}, {13, -13}, {21, -22}, {19, -5}, {5, 13}});
    // Layers go from back to front, so these chrome blades must precede the crimson wing, which
    // hides their inner parts. Points are given for the right side alone and paired() supplies the
    // left.
    solid(canvas, polygon({{17, -12}, {22, -23}, {22, -3}, {6, 17}, {6, 8}}).paired(), CHROME, BLADE);
    solid(canvas, wing.paired(), CRIMSON, {.bevel = 1.6});
    seam(canvas, line({{9, -8}, {15, -10}}, 0.6).paired());
    lamp(canvas, line({{15.5, -6}, {10, 1.5}}, 1.3).paired(), FIRE, pulse(step), 2);
    solid(canvas, box({0, -14}, 9, 7, 1.5), GUNMETAL, domed(4));
    solid(canvas, symmetric({{5, 6}, {0, 26}}), CHROME, BLADE);
    solid(canvas, symmetric({{4, -14}, {8, -5}, {6, 7}, {0, 15}}).rounded(2), CRIMSON, domed(7));
    orb(canvas, {0, -1}, 3.2, FIRE, pulse(step));
    halo(canvas, DANGER.deep);
    flame(canvas, {{0, -17}, 7, 12}, FIRE, step);
}

// A ray that beats its wings.
void paintSine(Canvas& canvas, int step) {
    // The bend grows with the square of the distance from the body, so the roots hardly move while
    // the tips swing. At x = 26 the shift is 26 * 26 / 120, about 5.6 units: up at step 0, none at
    // step 1, down at step 2. Whatever lies on the wing must go through this too, or it would
    // slide off.
    const auto beating = [&](const Shape& shape) {
        return shape.mapped([&](Vec p) { return Vec{p.x, p.y + (step - 1) * p.x * p.x / 120}; }).paired();
    };
    // Runs from the tail's tip to its root, so that each joint overlaps the one behind it. The
    // sway is quadratic: joint 3 moves 3.15 units aside at steps 0 and 2, in opposite directions,
    // and joint 0 stays put.
    for (int joint = 3; joint >= 0; --joint) {
        const Vec centre = {(step - 1) * joint * joint * 0.35, -11 - 4.2 * joint};
        solid(canvas, symmetric({{0, -4}, {3.6 - 0.55 * joint, 0}, {0, 3}}).moved(centre), CHROME, BLADE);
    }
    solid(canvas, beating(polygon({{5, 13}, {18, 10}, {26, -1}, {26, -13}, {20, -1}, {5, 4}}).rounded(4)), CHROME,
          BLADE);
    solid(canvas, beating(polygon({{3, -11}, {12, -5}, {24, -9}, {21, 3}, {13, 8}, {3, 9}}).rounded(4)), CRIMSON,
          domed(5));
    seam(canvas, beating(line({{11, -4}, {10, 7}}, 0.6) + line({{17, -5}, {15.5, 5}}, 0.6)));
    solid(canvas, polygon({{3, 9}, {8, 9}, {7, 17}, {3, 23}, {4, 15}}).paired(), CHROME, BLADE);
    solid(canvas, symmetric({{3, -13}, {9, -1}, {7, 11}, {0, 16}}).rounded(5), CRIMSON, domed(8));
    solid(canvas, symmetric({{0, -11}, {2.4, -4}, {0, 5}}), GUNMETAL, BLADE);
    lamp(canvas, polygon({{1.2, 9.5}, {6, 4}, {5.4, 8.6}, {1.6, 11.4}}).paired(), FIRE, 1, 3.0 + step);
    halo(canvas, DANGER.deep);
}

// A beetle with snapping pincers.
void paintWobble(Canvas& canvas, int step) {
    for (int leg = 0; leg < 3; ++leg) {
        const Shape claw = polygon({{0, -2}, {8, -3}, {13, 3}, {7, 0.5}, {0, 2}});
        // The claw is turned about its own root before it is moved into place. The remainder puts
        // each leg one step out of phase with the next: at step 0 the three stand at -47, -8 and
        // 31 degrees.
        solid(canvas, claw.rotated(-38 + 30 * leg + 9 * ((step + leg) % 3 - 1)).moved({10, -12.0 + 6 * leg}).paired(),
              CHROME, BLADE);
    }
    const Shape pincer = polygon({{-2, -2}, {5, -1}, {9, 7}, {6, 15}, {-2, 20}, {3, 13}, {0, 11}, {3, 8}, {-2, 4}});
    // The hinge is the pincer's origin, hence the turn before the move. The angles are 6, -4 and
    // -14 degrees.
    solid(canvas, pincer.rotated(6 - 10 * step).moved({5, 6}).paired(), CHROME, BLADE);
    // Must be painted before the shell: its light shows through the gap as the two halves part by
    // 2, 5 and 8 degrees each.
    lamp(canvas, ellipse({0, -8}, 6, 11), FIRE, pulse(step), 0);
    const Shape shell = polygon({{0.4, 0}, {1, -21}, {11, -20}, {15, -8}, {11, 3}}).rounded(6);
    solid(canvas, shell.rotated(2 + 3 * step).paired(), CRIMSON, domed(6.5));
    seam(canvas, line({{8, -15}, {10.5, -8}, {8, -2}}, 0.6).paired());
    solid(canvas, symmetric({{8, -1}, {9.5, 4}, {5, 11}}).rounded(3), GUNMETAL, domed(5));
    orb(canvas, {0, 4.5}, 3, FIRE, 1);
    halo(canvas, DANGER.deep);
}

// An axe head on two engines.
void paintOneBend(Canvas& canvas, int step) {
    for (const Vec engine : bothSides({{7.5, -9}})) {
        solid(canvas, box(engine, 7, 17, 2), GUNMETAL, domed(3.5));
        solid(canvas, box(engine + Vec{0, -2}, 8.4, 6, 1), CRIMSON, PLATE);
    }
    const Shape edge = symmetric({{0, 6}, {14, 3}, {24, -9}, {24, 6}, {15, 18}, {0, 24}});
    solid(canvas, edge, CHROME, {.bevel = 4, .slope = 0.45});
    solid(canvas, symmetric({{0, 0}, {12, 1}, {20.5, -3}, {19, 6}, {12, 13}, {0, 17}}), CRIMSON, {.bevel = 1.8});
    solid(canvas, symmetric({{0, -21}, {4, -12}, {4.5, 4}, {0, 9}}), CRIMSON, BLADE);
    const Shape visor = line({{-12, 6}, {0, 12}, {12, 6}}, 1);
    seam(canvas, line({{-12, 6}, {0, 12}, {12, 6}}, 3));
    lamp(canvas, visor, FIRE, 0.8, 2);
    // A pair of lights runs from the visor's middle to its ends: {0, 12}, where both coincide,
    // then {6, 9}, then {12, 6}. Dividing by 2.0 matters, as whole numbers would give 0 for step
    // 1.
    lamp(canvas, circle(mix(Vec{0, 12}, Vec{12, 6}, step / 2.0), 1.5).paired(), FIRE, 1, 4);
    halo(canvas, DANGER.deep);
    for (const Vec nozzle : bothSides({{7.5, -17}}))
        flame(canvas, {nozzle, 5.5, 12}, FIRE, step);
}

} // namespace

void addRammers(Sheet& sheet) {
    addBankingSeries(sheet, "kamikaze", SIZE, paintKamikaze);
    Sequence ramming{"a_01_ramming", {}, 1200};
    // Level, left, level, right: twelve entries for 1200, the same 100 for each as in the
    // sequences of three below. The banked names exist only because addBankingSeries has added
    // them.
    for (const char* stem : {"kamikaze", "kamikazeLeft", "kamikaze", "kamikazeRight"})
        std::ranges::copy(numbered(stem, {1, 2, 3}), std::back_inserter(ramming.frames));
    sheet.sequences.push_back(ramming);

    sheet.addSeries("sine", 3, SIZE, SIZE, paintSine, TRACED);
    sheet.addSeries("wobble", 3, SIZE, SIZE, paintWobble, TRACED);
    sheet.addSeries("oneBend", 3, SIZE, SIZE, paintOneBend, TRACED);
    sheet.sequences.push_back({"a_02_sine", numbered("sine", {3, 2, 1}), 300});
    sheet.sequences.push_back({"a_11_wobble", numbered("wobble", {3, 2, 1}), 300});
    sheet.sequences.push_back({"a_12_oneBend", numbered("oneBend", {1, 2, 3}), 300});
}

} // namespace art
