// Enemy bullets and bombs: hot colours inside a dark edge, so that they show against any ground.
#include "Craft/fittings.h"
#include "Enemies/enemySheet.h"

namespace art {
namespace {

// A ball of plasma with a tail. A faster one is longer and thinner.
void paintBullet(Canvas& canvas, const Energy& energy, double stretch, int step) {
    const double radius = 5.2 - 0.5 * stretch + 0.3 * step;
    const Vec head = {0, 7 - stretch};
    const Shape ball = ellipse(head, radius, radius + 1.6 * stretch);
    canvas.fill(ellipse(head, radius + 1, radius + 1 + 1.6 * stretch), INK.faded(0.85));
    glow(canvas, ball, energy.deep.faded(pulse(step)), 6);
    flame(canvas, {head, radius * 1.7, 25}, energy, step, Blend::Add);
    canvas.fill(ball, [&](Vec point) { return energy.at(0.5 - 0.85 * ball.distance(point) / radius); });
    for (const int side : {-1, 1})
        glow(canvas, Vec{side * 4.5, -2.0 - 4 * ((step + side + 1) % 3)}, energy.hot, 2.2);
    fadeEdges(canvas, 1.5);
}

// A star in a whirling cage. It is all light, like a bullet and unlike a rammer: it must be shielded, not shot.
void paintBomb(Canvas& canvas, Vec centre, double radius, const Energy& energy, int step) {
    const Shape ball = circle(centre, radius);
    canvas.fill(circle(centre, radius + 1.2), INK.faded(0.85), Blend::Under);
    glow(canvas, ball, energy.deep.faded(pulse(step)), 7);
    canvas.fill(star(8, radius * 0.7, radius + 4 + step, 15.0 * step).moved(centre), energy.body.faded(0.7),
                Blend::Add);
    canvas.fill(ball, [&](Vec point) { return energy.at(0.5 - (0.42 + 0.08 * step) * ball.distance(point) / radius); });
    solid(canvas, arc(radius - 2.2, radius, 0, 72).around(3).rotated(40 * step).moved(centre), CARBON, INLAY);
    fadeEdges(canvas, 1.5);
}

void paintSlowBomb(Canvas& canvas, int step) {
    paintBomb(canvas, {}, 9, PINK, step);
}

void paintFastBomb(Canvas& canvas, int step) {
    flame(canvas, {{0, 2}, 13, 21}, FIRE, step);
    paintBomb(canvas, {0, 5}, 7.6, DANGER, step);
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
