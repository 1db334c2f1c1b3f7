// The energy strip's segments, the progress marker and the menu button.
#include "Craft/fittings.h"
#include "Fleet/fleetSheet.h"

namespace art {
namespace {

// Twenty cells of 16 units, and five waves of the shimmer at 64 each, so both patterns meet at the
// strip's ends.
constexpr int ENERGY_WIDTH = 320;
constexpr int ENERGY_HEIGHT = 12;
constexpr int MARKER_SIZE = 18;
constexpr int MENU_SIZE = 48; // Roomier than its picture: the frame is what a finger must hit.

// The strip's centre line lies on the screen's top edge, so only its lower half is seen.
void paintEnergy(Canvas& canvas, const Energy& energy, int step) {
    constexpr double CELL = 16;
    canvas.shade([&](Vec point) {
        // Distance from the centre line, at most 6 in a frame 12 high. Both halves are mirror
        // images.
        const double depth = std::abs(point.y);
        // The remainder is the signed distance to the nearest joint, from -8 to 8. The joint is
        // dark within 0.5 of it and gone at 1.1. Adding the depth slants it: at depth 5 it lies 3
        // units further left.
        const double joint = smoothStep(1.1, 0.5, std::abs(std::remainder(point.x + depth * 0.6, CELL)));
        const double shimmer = 0.07 * std::sin(point.x * 2 * PI / (4 * CELL) + step * 1.2);
        // Cools towards the edge: without joint or shimmer, step 0 gives 0.74 on the centre line
        // and 0.44 at depth 4.
        const double heat = 0.74 + 0.04 * step + shimmer - 0.075 * depth - 0.22 * joint;
        // A bright line runs at depth 4.7, just before the strip fades out between 5 and 6.
        return mix(energy.at(heat), energy.hot, bell(depth - 4.7, 0.4) * 0.7).faded(smoothStep(6, 5, depth));
    });
}

void paintMarker(Canvas& canvas, const Energy& energy, int step) {
    const Shape ship = symmetric({{0, -6}, {4.6, 4.6}, {0, 2.2}}).rotated(90);
    glow(canvas, ship, energy.body.faded(pulse(step)), 3 + 0.5 * step);
    // A material made on the spot from the energy's three colours, so the marker follows the power
    // level.
    solid(canvas, ship, {energy.deep, energy.body, energy.hot.lit(1 + 0.1 * step)}, BLADE);
    fadeEdges(canvas, 1.5);
}

void paintMenuButton(Canvas& canvas, const Energy& energy) {
    // The smaller hexagon is cut out of the larger, which leaves a rim. It is lit only after the
    // dark backing is filled.
    const Shape rim = regular(6, 16, 0).rounded(3) - regular(6, 14.2, 0).rounded(2.6);
    canvas.fill(regular(6, 17, 0).rounded(3), INK.faded(0.6));
    lamp(canvas, rim, energy, 0.55);
    // Two upright bars, each from 1.7 to 5.5 off the middle.
    lamp(canvas, box({3.6, 0}, 3.8, 13, 1.2).paired(), energy, 0.75);
}

void addMenuButton(Sheet& sheet, const std::string& level, const Energy& energy) {
    const std::string name = "menu" + level;
    // Copies the energy into the painter, which is kept after this call returns.
    sheet.frames.push_back({name, MENU_SIZE, MENU_SIZE, [=](Canvas& canvas) { paintMenuButton(canvas, energy); }});
    sheet.sequences.push_back({name, {name}, 400, Play::Once});
}

} // namespace

void addHudMarks(Sheet& sheet) {
    for (const PowerLevel& level : POWER_LEVELS) {
        const std::string energy = std::string("energy") + level.name;
        const std::string progress = std::string("progress") + level.name;
        sheet.addSeries(energy, 3, ENERGY_WIDTH, ENERGY_HEIGHT,
                        [=](Canvas& canvas, int step) { paintEnergy(canvas, level.energy, step); });
        sheet.addSeries(progress, 3, MARKER_SIZE, MARKER_SIZE,
                        [=](Canvas& canvas, int step) { paintMarker(canvas, level.energy, step); });
        for (const std::string& name : {energy, progress})
            sheet.sequences.push_back({name, numbered(name, {3, 2, 1, 1, 2}), 500});
        addMenuButton(sheet, level.name, level.energy);
    }

    // The dead state is a single still picture, always painted at step 0.
    sheet.frames.push_back(
        {"energyDead", ENERGY_WIDTH, ENERGY_HEIGHT, [](Canvas& canvas) { paintEnergy(canvas, DANGER, 0); }});
    sheet.sequences.push_back({"energyDead", {"energyDead"}, 400, Play::Once});
    sheet.frames.push_back(
        {"progressDead", MARKER_SIZE, MARKER_SIZE, [](Canvas& canvas) { paintMarker(canvas, DANGER, 0); }});
    addMenuButton(sheet, "Dead", DANGER);
}

} // namespace art
