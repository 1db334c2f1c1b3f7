#include "Effects/blast.h"

#include "Toolkit/fractal.h"
#include "Toolkit/noise.h"

namespace art {
namespace {

constexpr Colour SOOT = rgb(0x1d1824);
constexpr Colour LIT_SMOKE = rgb(0x5c5468);

// A blast at one moment.
struct Moment {
    const Blast& blast;
    double radius;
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

    const Vec3 onBall = {inBall.x, inBall.y, 0.5 * age - 0.3 * distance * distance};
    const Vec3 at = swirled(onBall, blast.seed, 3.5, 0.04 + 0.07 * age) * blast.billows;
    const Cell large = cellAt(at, blast.seed);
    const Cell small = cellAt(at * 2.6, blast.seed + 1);
    const double grain = fractalNoise(at * 4, blast.seed, 3);
    const double puff = 0.4 - 0.75 * large.nearest * large.nearest - 0.4 * small.nearest * small.nearest + 0.07 * grain;
    const double depth = 0.95 + 0.5 * puff - distance;

    // It burns out from the middle and from the creases, leaving a ring of rags.
    const double hollow = smoothStep(0.35, 1, age) * (1.15 - 0.75 * distance);
    const double body = smoothStep(0, 0.06 + 0.25 * age, depth) *
                        smoothStep(-0.2, 0.25, puff + 0.55 - 1.15 * hollow + 0.25 * grain * age);
    const double heat = 0.7 - 0.78 * age + (0.62 - 0.4 * age) * saturate(depth) + 0.6 * puff + 0.1 * grain;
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
        .faded(body * (1 - 0.85 * smoothStep(0.5, 1, age)));
}

Colour shockRing(const Moment& now, Vec point) {
    const double beyond = length(point) - now.radius * now.blast.ring * mix(0.5, 1, now.spread());
    const Vec around = point * (3 / now.radius);
    const double strength =
        smoothStep(1.1, 0.1, now.age) * (0.85 + 0.5 * noise({around.x, around.y, now.age}, now.blast.seed));
    const double wake = bell(beyond, beyond < 0 ? 0.16 * now.radius : 2 * now.fineness());
    return now.blast.energy.at(strength * (0.55 * bell(beyond, now.fineness()) + 0.3 * wake));
}

// A streak of light whose bright end is at `head`.
void streak(Canvas& canvas, Vec head, Vec tail, double width, const Energy& energy, double heat) {
    const Bounds area = {{std::min(head.x, tail.x), std::min(head.y, tail.y)},
                         {std::max(head.x, tail.x), std::max(head.y, tail.y)}};
    const Vec along = tail - head;
    const Shader light = [&](Vec point) {
        const double back = saturate(dot(point - head, along) / dot(along, along));
        return energy.at(heat * (1 - back * back) *
                         bell(length(point - mix(head, tail, back)), width * (1 - 0.8 * back)));
    };
    canvas.shade(area.grown(3 * width), light, Blend::Add);
}

void paintEmbers(Canvas& canvas, const Moment& now) {
    const Blast& blast = now.blast;
    for (int ember = 0; ember < blast.embers; ++ember) {
        const auto luck = [&](int trait) { return hash(blast.seed, ember, trait); };
        const double heading = (ember + luck(0)) * 360 / blast.embers;
        const double flown = now.radius * mix(0.55, 0.95, luck(1)) * mix(0.45, 1, (now.age + now.spread()) / 2);
        const double trail = flown * 0.36 * (1.05 - now.age);
        streak(canvas, polar(flown, heading), polar(flown - trail, heading), now.fineness() * mix(0.9, 1.7, luck(2)),
               blast.energy, smoothStep(1.4, 0.4, now.age + 0.3 * luck(3)));
    }
}

void paintFlash(Canvas& canvas, const Moment& now) {
    const Blast& blast = now.blast;
    const double strength = smoothStep(0.55, 0.05, now.age);
    for (int ray = 0; ray < blast.rays; ++ray) {
        const double heading = (ray + 0.5 * hash(blast.seed, ray, 7)) * 360 / blast.rays;
        const double reach = now.radius * (ray % 2 == 0 ? 1 : 0.7);
        streak(canvas, {}, polar(reach, heading), 0.6 + now.radius * 0.06, blast.energy, strength);
    }
    glow(canvas, Vec{}, blast.energy.hot.faded(strength * strength), 0.8 * now.radius);
}

} // namespace

void Blast::paint(Canvas& canvas, double radius, double age) const {
    const Moment now = {*this, radius, age};
    glow(canvas, Vec{}, energy.deep.faded(smoothStep(0.9, 0.2, age)), 1.3 * radius);
    if (ring > 0)
        canvas.shade([&](Vec point) { return shockRing(now, point); }, Blend::Add);
    if (fireball > 0)
        canvas.shade([&](Vec point) { return art::fireball(now, point); });
    paintEmbers(canvas, now);
    paintFlash(canvas, now);
    canvas.shade([&](Vec point) { return WHITE.faded(smoothStep(0.93 * radius, radius, length(point))); },
                 Blend::Erase);
}

} // namespace art
