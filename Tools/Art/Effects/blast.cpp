/*
 * Paints one moment of an explosion, given its full radius and its age from 0 to 1. Nothing is
 * remembered between frames: every random choice is hashed from the blast's seed, so the same
 * embers, scraps and billows carry on from one age to the next. The layers go from back to front,
 * with a glow, shock ring and embers behind the fireball and the debris and flash before it. A
 * last pass erases whatever spills past the radius.
 */
#include "Effects/blast.h"

#include "Toolkit/fractal.h"
#include "Toolkit/noise.h"

namespace art {
namespace {

constexpr Colour SOOT = rgb(0x1d1824);
constexpr Colour LIT_SMOKE = rgb(0x6c6274);

// A blast at one moment.
struct Moment {
    // Only a reference, so a Moment must not outlive the blast it was made from.
    const Blast& blast;
    // The full radius, not the present one. Widths follow it slowly: from radius 28 to 124, over
    // four times as large, `fineness` only goes from 0.77 to 1.50.
    double radius;
    // Must not pass 1, or the power in `spread` gets a negative base and yields NaN. Halfway
    // through, at 0.5, the spread is already 0.81.
    double age;

    // Fast at first, then coasting.
    double spread() const { return 1 - std::pow(1 - age, 2.4); }
    // The width of sparks and rings, which must not grow as fast as the blast does.
    double fineness() const { return 0.55 + radius / 130; }
};

Colour fireball(const Moment& now, Vec point) {
    const Blast& blast = now.blast;
    const double age = now.age;
    // The billows are fixed in the growing ball, so that they swell outwards from frame to frame.
    const Vec inBall = point / (now.radius * blast.fireball * mix(0.55, 1, now.spread()));
    const double distance = length(inBall);
    if (distance > 1.2)
        return CLEAR;

    // Depth in the noise moves with age, so the billows churn as well as grow. The squared term
    // bends the slice like the face of a ball.
    const Vec3 onBall = {inBall.x, inBall.y, 0.5 * age - 0.3 * distance * distance};
    const Vec3 at = swirled(onBall, blast.seed, 3.5, 0.04 + 0.07 * age) * blast.billows;
    const Cell large = cellAt(at, blast.seed);
    const Cell small = cellAt(at * 2.6, blast.seed + 1);
    const double grain = fractalNoise(at * 4, blast.seed, 3);
    // High in the middle of a cell and low in the creases between cells. Two sizes of cell add
    // small puffs to the large ones.
    const double puff = 0.4 - 0.75 * large.nearest * large.nearest - 0.4 * small.nearest * small.nearest + 0.07 * grain;
    const double lobes = noise({inBall.x * 1.3, inBall.y * 1.3, 0.5}, blast.seed + 2);
    // Positive inside the ball and negative outside; puffs and lobes push the edge in and out.
    const double depth = 0.9 + 0.5 * puff + 0.2 * lobes - distance;

    // It burns out from the middle and from the creases, leaving a ring of rags.
    const double hollow = smoothStep(0.45, 1.1, age) * (1.15 - 0.75 * distance);
    // The edge softens with age, from a width of 0.06 to 0.31. Hollowing begins at age 0.45 and
    // weighs 1.15 in the middle against 0.4 at distance 1, so the middle opens first.
    const double body = smoothStep(0, 0.06 + 0.25 * age, depth) *
                        smoothStep(-0.2, 0.25, puff + 0.55 - 1.15 * hollow + 0.25 * grain * age);
    // With puff and grain at zero, the depths of the ball start at 0.58 + 0.72 = 1.30, white, and
    // end at 0.58 - 0.72 + 0.42 = 0.28, a dull glow. The weight of `puff` grows with age, so
    // creases turn to smoke before the puffs do.
    const double heat =
        0.58 - 0.72 * age + (0.72 - 0.3 * age) * saturate(depth) + (0.55 + 0.4 * age) * puff + 0.12 * grain;
    const double facing = -(large.offset.x + large.offset.y) - 0.6 * (small.offset.x + small.offset.y);
    const Colour smoke = mix(SOOT, LIT_SMOKE, saturate(0.4 + 0.6 * facing));
    const Energy& energy = blast.energy;
    return ramp({{0, smoke},
                 {0.2, energy.deep.lit(0.5)},
                 {0.38, energy.deep},
                 {0.6, energy.body},
                 {0.84, energy.hot},
                 {1.05, WHITE}},
                heat)
        .faded(body * (1 - 0.85 * smoothStep(0.55, 1.05, age)));
}

Colour shockRing(const Moment& now, Vec point) {
    // Stretching y before measuring squashes the ring: a flatness of 4 makes it a quarter as high
    // as it is wide.
    point.y *= now.blast.flatness;
    const double beyond = length(point) - now.radius * now.blast.ring * mix(0.5, 1, now.spread());
    // The 0.01 avoids dividing by zero at the centre. Using only the direction makes the gusts run
    // outwards as rays.
    const Vec around = point / (length(point) + 0.01);
    const double gusts = fractalNoise({around.x * 2.5, around.y * 2.5, now.age}, now.blast.seed, 4);
    // Round a fireball it is soon spent; alone, it is the whole show.
    const double life = smoothStep(now.blast.fireball > 0.5 ? 0.8 : 1.25, 0, now.age);
    // Inside the ring the light trails off over a broad wake; outside it stops sharply.
    const double wake = bell(beyond, beyond < 0 ? now.radius * (0.14 + 0.1 * gusts) : 1.5 * now.fineness());
    const double heat = life * (0.75 + 0.8 * gusts) * (0.3 * bell(beyond, now.fineness()) + 0.45 * wake);
    return now.blast.energy.at(0.25 + 0.7 * heat).faded(saturate(1.6 * heat));
}

// A streak of light whose bright end is at `head`.
void streak(Canvas& canvas, Vec head, Vec tail, double width, const Energy& energy, double heat) {
    const Bounds area = {{std::min(head.x, tail.x), std::min(head.y, tail.y)},
                         {std::max(head.x, tail.x), std::max(head.y, tail.y)}};
    const Vec along = tail - head;
    const Shader light = [&](Vec point) {
        // 0 at the head and 1 at the tail. The two must differ, or this divides zero by zero.
        const double back = saturate(dot(point - head, along) / dot(along, along));
        return energy.at(heat * (1 - back * back) *
                         bell(length(point - mix(head, tail, back)), width * (1 - 0.8 * back)));
    };
    canvas.shade(area.grown(3 * width), light, Blend::Add);
}

void paintEmbers(Canvas& canvas, const Moment& now) {
    const Blast& blast = now.blast;
    for (int ember = 0; ember < blast.embers; ++ember) {
        // Each trait has its own number, so one ember's heading, speed and width do not depend on
        // each other.
        const auto luck = [&](int trait) { return hash(blast.seed, ember, trait); };
        const double heading = (ember + 1.6 * luck(0)) * 360 / blast.embers;
        const double flown = now.radius * mix(0.5, 0.97, luck(1)) * mix(0.5, 1, (now.age + now.spread()) / 2);
        // Since it is 1.1 and not 1, the trail keeps some length at age 1, as `streak` needs.
        const double trail = flown * mix(0.2, 0.55, luck(4)) * (1.1 - now.age);
        // Embers flatten by the square root only: where a flatness of 4 quarters the ring's
        // height, it halves theirs.
        const Vec course = {polar(1, heading).x, polar(1, heading).y / std::sqrt(blast.flatness)};
        streak(canvas, course * flown, course * (flown - trail), now.fineness() * mix(0.6, 1.3, luck(2) * luck(2)),
               blast.energy, smoothStep(1.5, 0.5, now.age + 0.3 * luck(3)));
    }
}

// Scraps of hull that tumble out, one edge still glowing.
void paintDebris(Canvas& canvas, const Moment& now) {
    const Blast& blast = now.blast;
    const double opacity = smoothStep(0.1, 0.3, now.age) * smoothStep(1.05, 0.7, now.age);
    for (int scrap = 0; scrap < blast.scraps; ++scrap) {
        // The extra 1 keeps the scraps' luck apart from the embers'.
        const auto luck = [&](int trait) { return hash(blast.seed, scrap, trait, 1); };
        const double size = now.fineness() * mix(1.8, 3.6, luck(0));
        const Vec place = polar(now.radius * mix(0.55, 0.92, luck(1)) * mix(0.3, 1, now.spread()),
                                (scrap + luck(2)) * 360 / blast.scraps);
        const Shape shard = polygon({{-1, -0.4}, {0.3, -0.7}, {1.2, 0.2}, {-0.3, 0.6}})
                                .scaled(size, size)
                                .rotated(360 * luck(3) + 400 * now.age)
                                .moved(place);
        canvas.fill(shard, [&](Vec point) {
            // Measured in shard sizes from its middle, positive on the side facing the centre.
            // That side takes the fire's colour and the far side that of lit smoke.
            const double towardsFire = dot(place - point, place) / (length(place) * size);
            return ramp({{-0.6, LIT_SMOKE}, {0, SOOT}, {0.6, blast.energy.body}}, towardsFire).faded(opacity);
        });
    }
}

void paintFlash(Canvas& canvas, const Moment& now) {
    const Blast& blast = now.blast;
    // Full until age 0.02, then gone by 0.36 with a fireball or by 0.6 without one.
    const double strength = smoothStep(blast.fireball > 0 ? 0.36 : 0.6, 0.02, now.age);
    for (int ray = 0; ray < blast.rays; ++ray) {
        const double heading = (ray + 0.5 * hash(blast.seed, ray, 7)) * 360 / blast.rays;
        const double reach = now.radius * (ray % 2 == 0 ? 1 : 0.7);
        streak(canvas, {}, polar(reach, heading), 0.6 + now.radius * 0.045, blast.energy, strength);
    }
    glow(canvas, Vec{}, blast.energy.hot.faded(0.8 * strength * strength), 0.9 * now.radius);
}

} // namespace

void Blast::paint(Canvas& canvas, double radius, double age) const {
    const Moment now = {*this, radius, age};
    glow(canvas, Vec{}, energy.deep.faded(smoothStep(0.9, 0.2, age)), 1.15 * radius);
    if (ring > 0)
        canvas.shade([&](Vec point) { return shockRing(now, point); }, Blend::Add);
    paintEmbers(canvas, now);
    if (fireball > 0) {
        // Qualified with `art::` because plain `fireball` here means the blast's own number. It is
        // painted over the ring and embers, so it hides those behind it.
        canvas.shade([&](Vec point) { return art::fireball(now, point); });
        glow(canvas, Vec{}, energy.body.faded(0.35 * smoothStep(0.7, 0, age)), 1.2 * radius);
    }
    paintDebris(canvas, now);
    paintFlash(canvas, now);
    // Must come last: the glows reach 1.2 times the radius, and this fades everything out between
    // 0.93 of it and the full radius.
    canvas.shade([&](Vec point) { return WHITE.faded(smoothStep(0.93 * radius, radius, length(point))); },
                 Blend::Erase);
}

} // namespace art
