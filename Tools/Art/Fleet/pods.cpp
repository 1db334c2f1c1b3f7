// Power pods. They are round, in the fleet's own white and the level's colour, as no shot is.
#include "Craft/fittings.h"
#include "Fleet/fleetSheet.h"

namespace art {
namespace {

void paintPod(Canvas& canvas, const Energy& energy, int step) {
    // Painted from the back forwards: a soft glow, the orb, the white brackets, then the spark and
    // lamps on top.
    glow(canvas, circle({}, 11), energy.body.faded(0.6 + 0.2 * step), 10);
    orb(canvas, {}, 10, energy, 0.86 + 0.07 * step);
    solid(canvas, arc(10.6, 14 + 0.4 * step, 20, 70).around(4).rounded(1), CERAMIC, {.bevel = 1, .shadow = 1});
    const Shape spark = polygon({{2.6, -7.4}, {-4.6, 1.4}, {-0.7, 1.4}, {-2.6, 7.4}, {4.6, -1.6}, {0.7, -1.6}});
    const Material white = {WHITE, WHITE, WHITE};
    solid(canvas, spark, white, {.bevel = 0, .outline = 0.7, .shadow = 0});
    lamp(canvas, circle({13, 0}, 1.1).around(4), energy, pulse(step));
    fadeEdges(canvas, 2);
}

// Arrows close in on a pod.
void paintHintPod(Canvas& canvas, int step) {
    paintPod(canvas, TURBO, step);
    // The arrow's tip is its origin, so `moved` sets the tip's distance from the pod's centre:
    // 21.5 at step 1, 18 at step 2. The arcs below shrink by 3 a step to keep pace.
    const Shape arrow = polygon({{0, 0}, {5, -5}, {8, -5}, {3, 0}, {8, 5}, {5, 5}}).moved({25.0 - 3.5 * step, 0});
    const Shape arrows = arrow.around(4).rotated(45);
    glow(canvas, arrows, TURBO.body.faded(0.6), 4);
    canvas.fill(arrows, WHITE);
    canvas.fill(arc(26.4 - 3 * step, 27.4 - 3 * step, -24, 24).around(4), TURBO.hot.faded(0.7));
}

} // namespace

void addPods(Sheet& sheet) {
    const Points outline = regular(8, 15, 22.5).contours().front().points;
    // Indexed by rank, so it needs a stem for each of POWER_LEVELS, in the same order.
    constexpr std::array STEMS = {"podYellow", "podGreen", "podBlue"};
    for (std::size_t rank = 0; rank < POWER_LEVELS.size(); ++rank) {
        const PowerLevel& level = POWER_LEVELS[rank];
        // The capture copies `level` itself, though it is a reference, so the painter does not
        // depend on the loop.
        sheet.addSeries(STEMS[rank], 3, 42, 42,
                        [=](Canvas& canvas, int step) { paintPod(canvas, level.energy, step); });
        sheet.outlineLast(3, outline);
        // Going back through 2 keeps each picture beside its neighbour when the sequence repeats.
        sheet.sequences.push_back({std::string("pod") + level.name, numbered(STEMS[rank], {3, 2, 1, 2}), 800});
    }
    sheet.addSeries("hintPod", 3, 62, 62, paintHintPod);
    // The hint keeps the pods' octagon although its picture is 62 wide instead of 42.
    sheet.outlineLast(3, outline);
    sheet.sequences.push_back({"hintPod", numbered("hintPod", {1, 2, 3}), 600});
}

} // namespace art
