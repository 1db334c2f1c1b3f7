// Enemy bullets and bombs: hot colours inside a dark edge, so that they show against any ground.
#include "Craft/fittings.h"
#include "Enemies/enemySheet.h"

namespace art {
namespace {

// A faster bullet is a longer and thinner one.
void paintBullet(Canvas& canvas, const Energy& energy, double stretch, int step) {
    const double half = 6.2 - 0.6 * stretch + 0.3 * step;
    const Shape drop = symmetric({{0, -7 - 3 * stretch}, {half, 7}, {half * 0.6, 13}}).rounded(4);
    glow(canvas, drop, energy.body.faded(pulse(step)), 5.5);
    flame(canvas, {{0, 4}, half * 1.6, 20}, energy, step, Blend::Over);
    solid(canvas, drop, CARBON, {.outline = 0.7, .shadow = 0});
    lamp(canvas, drop, energy, 1, 0);
    fadeEdges(canvas, 1.5);
}

void paintSlowBomb(Canvas& canvas, int step) {
    glow(canvas, circle({}, 8), DANGER.body.faded(pulse(step)), 8);
    solid(canvas, symmetric({{0, -13.5}, {2.6, -7}}).around(8).rotated(15 * step), STEEL, BLADE);
    solid(canvas, circle({}, 8.6), GUNMETAL, domed(8));
    lamp(canvas, arc(5.8, 7, 10, 80).around(4).rotated(30 * step), DANGER, 0.9, 2);
    orb(canvas, {}, 3.2, DANGER, pulse(step));
    fadeEdges(canvas, 1.5);
}

void paintFastBomb(Canvas& canvas, int step) {
    glow(canvas, ellipse({0, 4}, 6, 10), FIRE.deep.faded(pulse(step)), 8);
    flame(canvas, {{0, -8}, 7, 10}, FIRE, step, Blend::Over);
    solid(canvas, polygon({{2, -5}, {9, -12}, {9, -4}, {5, 2}}).paired(), STEEL, BLADE);
    solid(canvas, symmetric({{3, -9}, {8, 1}, {7, 11}, {0, 16}}).rounded(5), CRIMSON, domed(7));
    hazardStripes(canvas, box({0, -1.5}, 13, 3.6), BONE.body);
    orb(canvas, {0, 7}, 3, FIRE, pulse(step));
    fadeEdges(canvas, 1.5);
}

void addShot(Sheet& sheet, const char* stem, const char* sequence, int width, int height,
             const std::function<void(Canvas&, int)>& paint) {
    const std::vector<std::string> names = numbered(stem, {3, 2, 1}, "_hd");
    for (int step = 0; step < 3; ++step) {
        const Painter frame = [=](Canvas& canvas) { paint(canvas, step); };
        sheet.frames.push_back({.name = names[step], .width = width, .height = height, .paint = frame, .traced = true});
    }
    sheet.sequences.push_back({sequence, names, 300});
}

void addBullet(Sheet& sheet, const char* stem, const char* sequence, const Energy& energy, double stretch) {
    addShot(sheet, stem, sequence, 22, 36,
            [=](Canvas& canvas, int step) { paintBullet(canvas, energy, stretch, step); });
}

} // namespace

void addEnemyShots(Sheet& sheet) {
    addBullet(sheet, "ebulletpurple", "eBulletPurple", VIOLET, 0);
    addBullet(sheet, "ebulletpink", "eBulletPink", PINK, 1);
    addBullet(sheet, "ebulletred", "eBulletRed", DANGER, 2);
    addShot(sheet, "ebombSlow", "eBombMedium", 32, 32, paintSlowBomb);
    addShot(sheet, "ebombFast", "eBombFast", 28, 38, paintFastBomb);
}

} // namespace art
