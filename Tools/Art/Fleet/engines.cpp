// The flying fleet's reactors and booster flames. A flame's root is its frame's centre.
#include "Craft/fittings.h"
#include "Fleet/fleetSheet.h"

namespace art {
namespace {

void paintBooster(Canvas& canvas, const Energy& energy, double width, double length, int step) {
    flame(canvas, {{}, width, length, DOWN}, energy, step, Blend::Over);
    flame(canvas, {{}, width * 0.4, length * 0.45, DOWN}, energy, step + 1, Blend::Add);
    glow(canvas, Vec{0, 3}, energy.body.faded(0.6), width * 1.4);
    fadeEdges(canvas, 3);
}

void paintReactor(Canvas& canvas, const Energy& energy, int step) {
    // The two reactors are placed one unit to the right of their sockets.
    constexpr Vec CENTRE = {-1, 0};
    orb(canvas, CENTRE, 12, energy, step % 2 == 0 ? 1 : 0.9);
    const Shape vane = polygon({{4, -1}, {8, -3.4}, {12, -3}, {12, 0.4}, {8, -0.6}, {4, 1}});
    solid(canvas, vane.around(6).rotated(15 * step).moved(CENTRE), GUNMETAL, INLAY);
    orb(canvas, CENTRE, 3.6, energy, 1);
    fadeEdges(canvas, 4);
}

} // namespace

void addEngines(Sheet& sheet) {
    // Even the longest ends above the texts that the win sequence shows under the fleet.
    constexpr double RESTING_LENGTH = 36;
    constexpr std::array<double, 5> FLARE_LENGTHS = {46, 54, 64, 67, 71};
    for (const PowerLevel& power : POWER_LEVELS) {
        const std::string level = power.name;
        const Energy energy = power.energy;
        const std::string plain = "booster" + level;
        const std::string flare = "boosterFlare" + level;
        const std::string reactor = "reactor" + level;
        sheet.addSeries(plain, 4, 32, 92,
                        [=](Canvas& canvas, int step) { paintBooster(canvas, energy, 10, RESTING_LENGTH, step); });
        sheet.addSeries(flare, 5, 40, 190, [=](Canvas& canvas, int step) {
            paintBooster(canvas, energy, std::min(11 + step, 13), FLARE_LENGTHS[step], step);
        });
        sheet.addSeries(reactor, 4, 48, 48, [=](Canvas& canvas, int step) { paintReactor(canvas, energy, step); });

        sheet.sequences.push_back({plain, numbered(plain, {4, 3, 2, 1}), 400});
        sheet.sequences.push_back({flare, numbered(flare, {1, 2, 3, 4, 5}), 500, Play::Once});
        sheet.sequences.push_back({"boosterFlared" + level, numbered(flare, {3, 4, 5}), 300});
        sheet.sequences.push_back({"boosterNormalise" + level, numbered(flare, {5, 4, 3, 2, 1}), 500, Play::Once});
        sheet.sequences.push_back({reactor, numbered(reactor, {4, 3, 2, 1}), 400});
    }
}

} // namespace art
