#include "Effects/blast.h"
#include "Effects/effects.h"

namespace art {
namespace {

struct Stage {
    int number;
    int x;
    int y;
    int side;
    double age;
};

// In index order. Numbers from 21 on are the second series: a 2 before the frame's own number.
// clang-format off
constexpr Stage STAGES[] = {
    // number  x    y  side  age
    {9,      0, 768, 253, 0.67}, {26,   850, 735, 141, 0.38}, {25,   507, 913, 104, 0.29},
    {28,   731, 511, 199, 0.60}, {5,    256, 511, 250, 0.31}, {12,   256, 762, 240, 0.93},
    {211,  762, 258, 225, 0.90}, {27,   682, 740, 165, 0.49}, {29,   507, 511, 223, 0.71},
    {10,   513,   0, 254, 0.76}, {8,    509, 258, 252, 0.58}, {7,      0, 513, 254, 0.49},
    {2,    850, 878, 122, 0.07}, {6,      0,   0, 256, 0.40}, {4,    258,   0, 254, 0.22},
    {11,     0, 258, 254, 0.85}, {3,    507, 735, 176, 0.14}, {23,   932, 511,  57, 0.12},
    {1,    932, 569,  57, 0.00}, {22,   769, 218,  32, 0.05}, {210,  256, 258, 252, 0.82},
    {24,   684, 902,  88, 0.20}, {212,  769,   0, 216, 0.96}, {21,   802, 218,  19, 0.00},
};
// clang-format on

constexpr int SECOND_SERIES = 21;
// The first series breaks out at once behind a shock wave; the second boils up slowly.
constexpr Blast DETONATION = {
    .energy = FIRE, .fireball = 0.88, .billows = 2.6, .ring = 0.93, .embers = 70, .rays = 14, .scraps = 22, .seed = 3};
constexpr Blast INFERNO = {
    .energy = FIRE, .fireball = 0.95, .billows = 2.1, .embers = 44, .rays = 8, .scraps = 14, .seed = 8};
// Some of the rectangles overlap by up to three pixels, so the larger blasts keep clear of their frames' edges.
constexpr double CLEAR_MARGIN = 4;

Frame frameOf(const Stage& stage) {
    const Painter paint = [stage](Canvas& canvas) {
        const double radius = stage.side / 2.0 - std::min(CLEAR_MARGIN, stage.side / 20.0);
        (stage.number < SECOND_SERIES ? DETONATION : INFERNO).paint(canvas, radius, stage.age);
    };
    return {.name = "bigExplosion" + std::to_string(stage.number),
            .width = stage.side,
            .height = stage.side,
            .paint = paint,
            .place = Place{stage.x, stage.y}};
}

Sequence sequenceOf(const std::string& name, const std::vector<int>& numbers, int time) {
    return {name, numbered("bigExplosion", numbers), time, Play::Once};
}

} // namespace

Sheet bigExplosions() {
    Sheet sheet = {.folder = "bigExplosions", .name = "bigExplosions", .width = 992, .height = 1022};
    for (const Stage& stage : STAGES)
        sheet.frames.push_back(frameOf(stage));
    sheet.sequences = {
        sequenceOf("bigExplosion", {21, 23, 25, 27, 29, 210, 211, 212}, 800),
        sequenceOf("bigExplosion2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1200),
        sequenceOf("bigExplosionMix", {1, 21, 2, 23, 4, 25, 6, 27, 8, 29, 10, 211, 12}, 650),
        sequenceOf("bigExplosionShort", {1, 3, 5, 7, 9, 11, 12}, 700),
        sequenceOf("fleetExplosion", {22, 23, 24, 26, 27, 28, 29, 210}, 800),
        sequenceOf("fleetExplosion2", {1, 2, 3, 4, 5}, 500),
    };
    return sheet;
}

} // namespace art
