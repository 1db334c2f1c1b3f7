// The gold stars that a won stage awards, and the black ones that fall behind a lost one.
#include "Effects/effects.h"
#include "Toolkit/brushes.h"

namespace art {
namespace {

constexpr int SLOT_SIDE = 84;
// It swells to more than the width of the screen, and must stay sharp.
constexpr int EXPANDING_SIDE = 384;
constexpr int POINTS = 5;
constexpr double WAIST = 0.47;
constexpr unsigned GOLD[] = {0xa84e00, 0xe88c08, 0xffc61e, 0xffe868, 0xfffbd8};

// The share of the frame's side that leaves room for the glow.
double starRadius(const Canvas& canvas) {
    return 0.42 * canvas.width();
}

Shape awardShape(double radius) {
    return star(POINTS, WAIST * radius, radius).rounded(0.04 * radius);
}

// Ten facets that meet in the middle, within a raised rim.
void paintGoldStar(Canvas& canvas) {
    const double radius = starRadius(canvas);
    glow(canvas, awardShape(radius), TURBO.deep.faded(0.8), 0.2 * radius);
    solid(canvas, awardShape(radius), {rgb(GOLD[0]), rgb(GOLD[2]), rgb(GOLD[4])},
          {.bevel = 0.05 * radius, .outline = 0.02 * radius, .shadow = 0});
    const double face = 0.8 * radius;
    canvas.fill(awardShape(face), rgb(GOLD[1]));
    for (int point = 0; point < POINTS; ++point) {
        const double heading = -90 + point * 360.0 / POINTS;
        for (const int side : {-1, 1}) {
            const double lit = dot(polar(1, heading + side * 70), polar(1, -125));
            const Shape facet =
                polygon({{}, polar(face, heading), polar(WAIST * face, heading + side * 180.0 / POINTS)});
            canvas.fill(facet, [&](Vec at) { return spectrum(GOLD, 0.68 + 0.36 * lit - 0.3 * length(at) / face); });
        }
    }
}

void paintEmptySlot(Canvas& canvas) {
    const double radius = starRadius(canvas);
    canvas.fill(awardShape(radius), INK.faded(0.7));
    solid(canvas, awardShape(radius) - awardShape(0.82 * radius), {rgb(0x4a4468), rgb(0xb4acc8), WHITE}, {.shadow = 0});
}

// A gleam crosses the star, and a glint leaps from point to point.
void paintFlourish(Canvas& canvas, int step) {
    paintGoldStar(canvas);
    const double sweep = (step - 1) * 17.0;
    canvas.fill(awardShape(starRadius(canvas)),
                [&](Vec point) { return WHITE.faded(0.9 * bell(dot(point, polar(1, 30)) - sweep, 8)); });
    const Vec glint = polar(0.72 * starRadius(canvas), -162 + step * 360.0 / POINTS);
    glow(canvas, glint, TURBO.hot, 16);
    canvas.fill(star(4, 2, 15).moved(glint), WHITE);
    fadeEdges(canvas, 2);
}

void paintDeadStar(Canvas& canvas, int step) {
    const Shape shapes[] = {circle({}, 0.8), circle({}, 1.2), star(4, 0.8, 2.6),
                            circle({}, 1),   star(4, 1, 4),   star(4, 1.3, 5.6)};
    canvas.fill(shapes[step], BLACK);
}

} // namespace

void addAwardStars(Sheet& sheet) {
    sheet.frames.push_back({"VStar", EXPANDING_SIDE, EXPANDING_SIDE, paintGoldStar});
    sheet.frames.push_back({"VStarSolid", SLOT_SIDE, SLOT_SIDE, paintGoldStar});
    sheet.frames.push_back({"VStarLine", SLOT_SIDE, SLOT_SIDE, paintEmptySlot});
    sheet.addSeries("VStarFrame", 3, SLOT_SIDE, SLOT_SIDE, paintFlourish);
    sheet.sequences.push_back({"vStarSolid", {"VStarSolid"}, 400, Play::Once});
    sheet.sequences.push_back({"vStarline", {"VStarLine"}, 400, Play::Once});
    sheet.sequences.push_back(
        {"vStarAnimation", {"VStarSolid", "VStarFrame1", "VStarFrame2", "VStarFrame3", "VStarSolid"}, 500, Play::Once});
}

void addDeadStars(Sheet& sheet) {
    sheet.addSeries("starBlack", 6, 14, 14, paintDeadStar);
}

} // namespace art
