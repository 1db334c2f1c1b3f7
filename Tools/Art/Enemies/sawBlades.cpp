// The indirect rammers, which whirl: five frames turn each of them on by one blade.
#include "Craft/fittings.h"
#include "Enemies/enemySheet.h"

namespace art {
namespace {

constexpr int SIZE = 54;
// Each kind below must list at least this many numbers, because its names are indexed by step
// without a check.
constexpr int FRAMES = 5;

// Three scythes.
void paintScythes(Canvas& canvas, double turn) {
    // Three blades repeat every 120 degrees, so the steps turn them by 0, 24, 48, 72 and 96. The
    // next would be 120, which looks like the first, and the loop closes without a jump.
    const auto placed = [&](const Shape& blade) { return blade.around(3).rotated(turn * 120); };
    const Points scythe = {{-5, -6}, {-7, -16}, {0, -23}, {10, -22.5}, {19, -15}, {9, -17}, {4, -14}, {5, -6}};
    solid(canvas, placed(polygon(scythe)), CHROME, BLADE);
    solid(canvas, placed(polygon({{-6, -3}, {-8, -16}, {-1, -22}, {3, -19}, {1, -14}, {5, -4}})), CRIMSON,
          {.bevel = 1.5});
    lamp(canvas, placed(line({{-2.6, -12}, {-3, -16}}, 1.4)), FIRE, 0.9, 2);
    solid(canvas, circle({}, 8.5), GUNMETAL, domed(5));
    orb(canvas, {}, 4.4, FIRE, 0.95);
}

// A four-pointed throwing star.
void paintStar(Canvas& canvas, double turn) {
    const auto placed = [&](const Shape& blade) { return blade.around(4).rotated(turn * 90); };
    // The extra 45 degrees set the small dark points midway between the four large ones.
    solid(canvas, placed(symmetric({{0, -17}, {3, -8}})).rotated(45), GUNMETAL, BLADE);
    solid(canvas, placed(symmetric({{0, -25}, {6.5, -12}, {3, -5}})), CHROME, BLADE);
    solid(canvas, star(4, 9, 17.5).rotated(turn * 90), CRIMSON, BLADE);
    orb(canvas, {}, 3.8, FIRE, 0.95);
}

// A circular saw.
void paintSaw(Canvas& canvas, double turn) {
    // The pitch is that of the five crimson plates, 72 degrees. The ten teeth repeat every 36, so
    // they pass two places in the same turn and still close the loop.
    const auto placed = [&](const Shape& part, int count) { return part.around(count).rotated(turn * 72); };
    solid(canvas, placed(polygon({{-5, -14}, {-3, -20}, {5, -23}, {3, -18}, {5, -14}}), 10), CHROME, BLADE);
    solid(canvas, circle({}, 16), CARBON, PLATE);
    lamp(canvas, ring({}, 9, 14), FIRE, 0.75, 0);
    solid(canvas, placed(arc(8, 16.5, 0, 58), 5), CRIMSON, domed(3.6));
    // 29 is the middle of a plate's span of 58 degrees, which ties the hub's corners to the
    // plates.
    solid(canvas, regular(5, 8.6, turn * 72 + 29), GUNMETAL, PLATE);
    orb(canvas, {}, 3.6, FIRE, 0.95);
}

struct SawBlade {
    const char* stem;
    const char* sequence;
    // Numbers of the frames in order of turn. They need not be consecutive: the first kind has no
    // 4.
    std::vector<int> numbers;
    void (*paint)(Canvas&, double turn);
};

} // namespace

void addSawBlades(Sheet& sheet) {
    const SawBlade kinds[] = {
        {"indirectA", "a_03_indirect", {1, 2, 3, 5, 6}, paintScythes},
        {"indirectB", "a_04_indirect", {1, 2, 3, 4, 5}, paintStar},
        {"indirectC", "a_05_indirect", {1, 2, 3, 4, 5}, paintSaw},
    };
    for (const SawBlade& kind : kinds) {
        const std::vector<std::string> names = numbered(kind.stem, kind.numbers);
        for (int step = 0; step < FRAMES; ++step) {
            // The painter is kept in the sheet beyond this loop, so it holds its own copies of the
            // function pointer and the step.
            const Painter paint = [paint = kind.paint, step](Canvas& canvas) {
                paint(canvas, static_cast<double>(step) / FRAMES);
                halo(canvas, DANGER.deep);
            };
            sheet.frames.push_back(
                {.name = names[step], .width = SIZE, .height = SIZE, .paint = paint, .traced = true});
        }
        // The plain sequence runs through the names backwards, 6, 5, 3, 2, 1 for the first kind,
        // and "_rev" runs forwards, so the same frames whirl either way.
        sheet.sequences.push_back({kind.sequence, {names.rbegin(), names.rend()}, 500});
        sheet.sequences.push_back({std::string(kind.sequence) + "_rev", names, 500});
    }
}

} // namespace art
