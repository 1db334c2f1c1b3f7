// The streaks of light that race down the screen at warp speed.
#include "Effects/effects.h"
#include "Toolkit/brushes.h"

namespace art {
namespace {

constexpr int BEAM_WIDTH = 25;
constexpr int BEAM_LENGTH = 285;
// The first four frames grow; the last three shimmer.
constexpr double GIRTHS[] = {0.3, 0.5, 0.75, 1, 1.15, 1.3};

struct Beam {
    const char* name;
    Energy energy;
    double heat;
    double core; // Half the width of the bright thread.
    std::vector<int> loop;
};

// Hundreds overlap behind the summary's text, so each is a thin thread in a faint veil.
void paintBeam(Canvas& canvas, const Beam& beam, double girth) {
    const auto intensity = [](Vec point) {
        const double towardsHead = point.y / BEAM_LENGTH + 0.5;
        return towardsHead * towardsHead * smoothStep(1, 0.93, towardsHead) * 1.15;
    };
    canvas.shade(
        [&](Vec point) { return beam.energy.deep.faded(0.2 * intensity(point) * bell(point.x, 5.5 * girth)); });
    canvas.shade([&](Vec point) {
        const double strength = intensity(point);
        return beam.energy.at(beam.heat * strength * bell(point.x, beam.core * girth * (0.5 + 0.5 * strength)));
    });
    fadeEdges(canvas, 2);
}

} // namespace

Sheet transitions() {
    const Beam beams[] = {
        {"bg", {rgb(0x1c1470), rgb(0x3a34b4), rgb(0x8080f0)}, 0.2, 6, {4, 5, 6}},
        {"blue", ULTRA, 0.85, 1.6, {4, 5, 6, 5}},
        {"pink", PINK, 0.85, 1.6, {4, 5, 6, 5}},
        {"yellow", TURBO, 0.85, 1.4, {4, 5, 6, 5}},
    };
    Sheet sheet = {.folder = "transitions", .name = "transitions", .width = 230, .height = 865};
    for (const Beam& beam : beams) {
        const std::string name = beam.name;
        const std::string stem = "beam" + name;
        sheet.addSeries(stem, std::size(GIRTHS), BEAM_WIDTH, BEAM_LENGTH,
                        [beam](Canvas& canvas, int step) { paintBeam(canvas, beam, GIRTHS[step]); });
        sheet.sequences.push_back({name, numbered(stem, beam.loop), 100 * static_cast<int>(beam.loop.size())});
        sheet.sequences.push_back({name + "Grow", numbered(stem, {1, 2, 3, 4}), 400, Play::Once});
        sheet.sequences.push_back({name + "Shrink", numbered(stem, {4, 3, 2, 1}), 400, Play::Once});
    }
    return sheet;
}

} // namespace art
