/*
 * Fills the sheet of small explosions, and the hints, wheel arrows and stars that share it. A
 * table of bursts pairs each look with its names, frame size and ages, and every burst becomes a
 * numbered series of frames plus a sequence that plays them once. The coloured bursts are
 * generated per power level rather than listed. The other artwork is appended afterwards to the
 * same sheet.
 */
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
    // One frame is painted per age, so the length of this list sets the number of frames.
    std::vector<double> ages = {0.08, 0.33, 0.58, 0.82};
};

constexpr Energy MOLTEN = {rgb(0xd8560a), rgb(0xffb428), rgb(0xfff4c0)};
constexpr Energy CRASH = {DANGER.deep, rgb(0xff5c24), rgb(0xffd878)};
constexpr Energy PLASMA = {VIOLET.deep, PINK.body, FIRE.hot};

std::vector<Burst> bursts() {
    // clang-format off
    std::vector<Burst> all = {
        // sequence          frames             side  energy  ball  billows ring  embers rays scraps seed
        {"smallExplosion1", "smallExplosion",   80, {FIRE,   0.80, 1.7,    0.9,  16,    8,   5,     1}},
        {"smallExplosion2", "smallExplosion2",  88, {MOLTEN, 0.86, 2.0,    0,    24,    8,   9,     2}},
        {"smallExplosion3", "smallExplosion3",  96, {FIRE,   0.86, 2.2,    0.92, 24,    12,  8,     3}},
        {"smallExplosion4", "tinyExplosion",    70, {FIRE,   0.80, 1.5,    0,    18,    8,   5,     4}},
        {"bombExplosion",   "bombExplosion",    80, {PLASMA, 0.80, 1.8,    0.92, 18,    8,   3,     5}},
        {"bulletExplosion", "bulletExplosion",  56, {PINK,   0.64, 1.4,    0,    18,    8,   0,     6}},
        {"ramExplosion",    "ramExplosion",     68, {CRASH,  0.72, 1.6,    0.9,  14,    12,  4,     7}},
        {"ramExplosion2",   "ramExplosion2_",   96, {CRASH,  0.86, 2.0,    0,    28,    10,  8,     9}},
    };
    // clang-format on
    for (const auto& [level, energy] : POWER_LEVELS) {
        const std::string name = level;
        // Only the first letter is lowered, so a level called "Abc" gives the stem "abcSpark". The
        // name must not be empty.
        const std::string lowerName = static_cast<char>(std::tolower(name.front())) + name.substr(1);
        // The levels share seed and shares, so their pod bursts differ only in energy.
        all.push_back({"podExplosion" + name,
                       "podExplosion" + name,
                       52,
                       {.energy = energy, .ring = 0.88, .embers = 12, .rays = 4, .scraps = 6, .seed = 10},
                       200});
        all.push_back({"shieldExplosion" + name,
                       "shieldExplosion" + name,
                       68,
                       {.energy = energy, .ring = 0.88, .embers = 20, .rays = 10, .seed = 11, .flatness = 2.6}});
        all.push_back({"spark" + name,
                       lowerName + "Spark",
                       42,
                       {.energy = energy, .embers = 12, .rays = 6, .seed = 12},
                       300,
                       {0.1, 0.38, 0.75}});
    }
    return all;
}

void addBurst(Sheet& sheet, const Burst& burst) {
    const int count = static_cast<int>(burst.ages.size());
    // The burst is captured by value, so the painter does not depend on the vector that the caller
    // loops over.
    sheet.addSeries(burst.frameStem, count, burst.side, burst.side, [burst](Canvas& canvas, int step) {
        burst.blast.paint(canvas, burst.side / 2.0, burst.ages[step]);
    });
    Sequence sequence = {burst.sequence, {}, burst.time, Play::Once};
    // Steps count from 0 but frame names from 1: "smallExplosion4" plays tinyExplosion1 to
    // tinyExplosion4.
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
