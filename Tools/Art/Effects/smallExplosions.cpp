#include "Effects/blast.h"
#include "Effects/effects.h"

#include <cctype>

namespace art {
namespace {

struct Burst {
    std::string sequence;
    std::string frameStem;
    int side;
    Blast blast;
    int time = 400;
    std::vector<double> ages = {0.08, 0.33, 0.6, 0.84};
};

constexpr Energy MOLTEN = {rgb(0xd8560a), rgb(0xffb428), rgb(0xfff4c0)};

std::vector<Burst> bursts() {
    // clang-format off
    std::vector<Burst> all = {
        // sequence          frames             side  energy  ball  billows ring  embers rays seed
        {"smallExplosion1", "smallExplosion",   76, {FIRE,   0.74, 1.7,    0.9,  12,    6,   1}},
        {"smallExplosion2", "smallExplosion2",  84, {MOLTEN, 0.86, 2.0,    0,    22,    4,   2}},
        {"smallExplosion3", "smallExplosion3",  92, {FIRE,   0.84, 2.2,    0.92, 20,    10,  3}},
        {"smallExplosion4", "tinyExplosion",    64, {FIRE,   0.80, 1.5,    0,    14,    8,   4}},
        {"bombExplosion",   "bombExplosion",    80, {VIOLET, 0.76, 1.8,    0.92, 14,    6,   5}},
        {"bulletExplosion", "bulletExplosion",  56, {PINK,   0.64, 1.4,    0,    14,    8,   6}},
        {"ramExplosion",    "ramExplosion",     68, {DANGER, 0.68, 1.6,    0.9,  12,    12,  7}},
        {"ramExplosion2",   "ramExplosion2_",   96, {DANGER, 0.86, 2.0,    0,    26,    10,  9}},
    };
    // clang-format on
    for (const auto& [level, energy] : POWER_LEVELS) {
        const std::string name = level;
        const std::string lowerName = static_cast<char>(std::tolower(name.front())) + name.substr(1);
        all.push_back({"podExplosion" + name,
                       "podExplosion" + name,
                       52,
                       {.energy = energy, .fireball = 0.45, .billows = 1.2, .ring = 0.88, .embers = 10, .seed = 10},
                       200});
        all.push_back({"shieldExplosion" + name,
                       "shieldExplosion" + name,
                       60,
                       {.energy = energy, .ring = 0.8, .embers = 18, .rays = 12, .seed = 11}});
        all.push_back({"spark" + name,
                       lowerName + "Spark",
                       36,
                       {.energy = energy, .embers = 9, .rays = 6, .seed = 12},
                       300,
                       {0.1, 0.38, 0.75}});
    }
    return all;
}

void addBurst(Sheet& sheet, const Burst& burst) {
    const int count = static_cast<int>(burst.ages.size());
    sheet.addSeries(burst.frameStem, count, burst.side, burst.side, [burst](Canvas& canvas, int step) {
        burst.blast.paint(canvas, burst.side / 2.0, burst.ages[step]);
    });
    Sequence sequence = {burst.sequence, {}, burst.time, Play::Once};
    for (int number = 1; number <= count; ++number)
        sequence.frames.push_back(burst.frameStem + std::to_string(number));
    sheet.sequences.push_back(sequence);
}

} // namespace

Sheet smallExplosions() {
    Sheet sheet = {.folder = "smallExplosions", .name = "smallExplosions"};
    for (const Burst& burst : bursts())
        addBurst(sheet, burst);
    addHints(sheet);
    addWheelArrows(sheet);
    addAwardStars(sheet);
    addDeadStars(sheet);
    return sheet;
}

} // namespace art
