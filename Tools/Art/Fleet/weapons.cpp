// The fleet's bullets and shields.
#include "Craft/fittings.h"
#include "Fleet/fleetSheet.h"

namespace art {
namespace {

constexpr int BULLET_WIDTH = 28;
constexpr int BULLET_HEIGHT = 40;

void bolt(Canvas& canvas, Vec tip, double width, double length, const Energy& energy, int step) {
    // With a width of 5 and a length of 35 the head is 5 across at 6 below its tip, 3 across at
    // 14, and closes at 24.5, before rounding. The flame starts at 8 and runs on to 37, so it
    // trails out behind the head.
    const Shape head = symmetric({{0, 0}, {width / 2, 6}, {width * 0.3, length * 0.4}, {0, length * 0.7}}).rounded(2);
    flame(canvas, {tip + Vec{0, 8}, width, length - 6, DOWN}, energy, step, Blend::Over);
    glow(canvas, head.moved(tip), energy.deep.faded(0.7), 4.5);
    canvas.fill(head.moved(tip), energy.body);
    canvas.fill(head.scaled(0.55, 0.8).moved(tip + Vec{0, 1.4}), WHITE);
}

// A stronger bullet is a broader one, so that the level shows in its shape as well as its colour.
void paintBullet(Canvas& canvas, int rank, int step) {
    const Energy& energy = POWER_LEVELS[rank].energy;
    if (rank == 0)
        bolt(canvas, {0, -17}, 6.5 + step, 35, energy, step);
    if (rank == 1) {
        for (const Vec tip : bothSides({{3.4 + 0.4 * step, -17}}))
            bolt(canvas, tip, 5, 35, energy, step);
    }
    // The side bolts come first so that the big middle one overlaps them. Their flames run a step
    // ahead of its own, so the three do not flicker as one.
    if (rank == 2) {
        for (const Vec tip : bothSides({{7, -9.0 + step}}))
            bolt(canvas, tip, 4, 25, energy, step + 1);
        bolt(canvas, {0, -18}, 9, 37, energy, step);
    }
    fadeEdges(canvas, 2);
}

void paintShield(Canvas& canvas, const Energy& energy, int step) {
    // The circle's top is at 24 - 39 = -15, level with the top of the shield's outline, and its
    // centre is below the picture, so just an arch shows.
    constexpr Vec CENTRE = {0, 24};
    constexpr double RADIUS = 39;
    constexpr double CELL = 6;
    canvas.shade([&](Vec point) {
        const double depth = RADIUS - length(point - CENTRE);
        // Distance from the nearest cell centre, measured so that it is 0 there and 3, half a
        // CELL, on all six sides of a hexagon.
        const auto toCell = [&](Vec offset) {
            const Vec local = {std::abs(std::remainder(point.x + offset.x, CELL)),
                               std::abs(std::remainder(point.y + offset.y, CELL * std::numbers::sqrt3))};
            return std::max(local.x, dot(local, polar(1, 60)));
        };
        // One rectangular grid holds half the centres of a honeycomb. The same grid shifted by one
        // cell at 60 degrees holds the rest, and the smaller distance picks the cell that the
        // point is in. The mesh is drawn where that distance nears 3.
        const double mesh = smoothStep(2.3, 3, std::min(toCell({}), toCell(polar(CELL, 60))));
        const double ripple = bell(depth - 5 - 7 * step, 4);
        // The veil is densest at the rim and gone 22 inside it. The test on depth is needed
        // because the fade alone would stay at full strength outside the circle.
        const double field = depth > 0 ? smoothStep(22, 0, depth) * (0.3 + mesh * (0.4 + 0.4 * ripple)) : 0;
        const double edge = bell(depth, 1.3) * 0.62 + bell(depth, 3.4) * (0.36 + 0.1 * step);
        // Trims the arch at both sides, sooner lower down: at y = -2 it fades between 27 and 31.5
        // from the middle, at y = 18 between 18 and 22.5.
        const double side = smoothStep(31.5, 27, std::abs(point.x) + 0.45 * std::max(0.0, point.y + 2));
        const Colour veil = mix(energy.body, energy.hot, mesh * ripple).faded(field);
        return mix(veil, energy.at(edge), smoothStep(0.05, 0.4, edge)).faded(side);
    });
    // These ends lie on the rim: 27 across and 28.2 up from the circle's centre is 39 away.
    for (const Vec end : bothSides({{27, -4.2}}))
        lamp(canvas, star(4, 1.1, 3 + step).moved(end), energy);
    fadeEdges(canvas, 1.5);
}

} // namespace

void addWeapons(Sheet& sheet) {
    // A bullet is three times as long as the longest step it takes in a tick.
    const Points bulletOutline = {{-5, -17}, {5, -17}, {5, 13}, {-5, 13}};
    // Wider than the gun behind it.
    const Points shieldOutline = {{-30, -4}, {-14, -15}, {14, -15}, {30, -4}, {30, 6}, {-30, 6}};
    for (int rank = 0; rank < std::ssize(POWER_LEVELS); ++rank) {
        const PowerLevel& level = POWER_LEVELS[rank];
        const std::string bullet = std::string("bullet") + level.name;
        const std::vector<int> order = rank == 0 ? std::vector{2, 1} : std::vector{3, 2, 1};
        // The orders count down from the last frame, so the first entry is also the number of
        // frames: 2 for rank 0, 3 for the others.
        const int count = order.front();
        sheet.addSeries(bullet, count, BULLET_WIDTH, BULLET_HEIGHT,
                        [=](Canvas& canvas, int step) { paintBullet(canvas, rank, step); });
        sheet.outlineLast(count, bulletOutline);
        sheet.sequences.push_back({bullet, numbered(bullet, order), 100 * count});

        const std::string shield = std::string("shield") + level.name;
        sheet.addSeries(shield, 2, 64, 46, [=](Canvas& canvas, int step) { paintShield(canvas, level.energy, step); });
        sheet.outlineLast(2, shieldOutline);
        sheet.sequences.push_back({shield, numbered(shield, {2, 1}), 200});
    }
}

} // namespace art
