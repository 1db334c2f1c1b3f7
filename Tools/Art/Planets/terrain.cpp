/*
 * Colours the ground of a planet, one point of the unit sphere at a time, from nothing but the
 * point and the world's geology. The kinds share a plan: noise and cell patterns are added up to a
 * level, `spectrum` looks the level up in the world's colours, and the kinds with relief then
 * brighten or darken the result by its slope. Patterns within a kind often add different amounts
 * to the seed, so that they do not follow one another.
 */
#include "Planets/terrain.h"

#include "Toolkit/noise.h"

namespace art::terrain {
namespace {

// Relief is lit from where the unturned shadow puts the sun.
constexpr Vec3 SUNWARD{-0.7, -0.7, 0};
constexpr unsigned SNOW = 0xeef5ff;

struct Relief {
    double height;
    double shading;
};

// The slope comes from a second sample one STEP nearer the sun. If the height is 0.20 here and
// 0.17 there, the shading is 1: the ground falls towards the sun, so it is lit. Uphill gives a
// negative value and shade.
Relief reliefAt(Vec3 at, int seed, int octaves) {
    constexpr double STEP = 0.03;
    const double height = fractalNoise(at, seed, octaves);
    return {height, (height - fractalNoise(at + SUNWARD * STEP, seed, octaves)) / STEP};
}

Colour capped(const Colour& ground, const Geology& geology, Vec3 at, double roughness) {
    if (geology.frost == 0) {
        return ground;
    }
    // Above 0 under full snow. A frost of 0.30 puts the snow line at 0.70 from the equator, and a
    // roughness of 0.1 brings it 0.022 nearer, which makes the line ragged. Thin snow starts 0.15
    // ahead of it.
    const double polar = std::abs(at.y) + 0.22 * roughness - (1 - geology.frost);
    return mix(ground, rgb(SNOW).lit(0.92 + 0.12 * fractalNoise(at * 14, geology.seed, 3)),
               0.3 * smoothStep(-0.15, 0, polar) + 0.7 * smoothStep(0, 0.03, polar));
}

// Bends the latitudes around an oval storm.
Vec3 aroundStorm(Vec3 at, Vec3 eye, double radius) {
    // Squeezes the oval into a circle, turns it and stretches it back. The turn is strongest at
    // the eye and dies away outwards, which winds the belts up and leaves distant points where
    // they were.
    const double x = (at.x - eye.x) / 1.6;
    const double y = at.y - eye.y;
    const double turn = 5 * bell(std::hypot(x, y), radius);
    return {eye.x + 1.6 * (x * std::cos(turn) - y * std::sin(turn)), eye.y + x * std::sin(turn) + y * std::cos(turn),
            at.z};
}

} // namespace

// Shattered mesas in terraces.
Colour bits(const Geology& geology, Vec3 at) {
    const Relief relief = reliefAt(at * 5, geology.seed + 9, 3);
    const Cell shard = cellAt(swirled(at, geology.seed, 9, 0.03) * (6.5 * geology.grain), geology.seed);
    const double region = fractalNoise(at * 1.6, geology.seed, 3);
    // A shard stands up if its region and its own lot together are high enough. The second factor
    // drops to 0 at its border, leaving gaps between the mesas.
    const double raised =
        smoothStep(-0.08, 0.02, region + 0.7 * (shard.lot - 0.5)) * smoothStep(0.02, 0.12, shard.border);
    const double level = 0.32 + 0.3 * region + 0.14 * relief.height + raised * (0.16 + 0.3 * shard.lot);
    // Limited to a strip along the border, so the tops of the mesas stay flat.
    const double bevel = raised * smoothStep(0.3, 0.05, shard.border) * shard.offset.dot(SUNWARD);
    return spectrum(geology.colours, level).lit(1 + 0.6 * bevel + 0.04 * relief.shading);
}

// A boiling world of blisters with luminous rims.
Colour bubbles(const Geology& geology, Vec3 at) {
    const Vec3 flow = swirled(at, geology.seed, 2.5, 0.25);
    Colour colour = spectrum(geology.colours, 0.4 + 0.5 * fractalNoise(flow * 2.5, geology.seed, 5));
    const double boiling = smoothStep(-0.35, 0.25, noise(at * 1.5, geology.seed + 6));
    // Small blisters first, so that the large ones lie over them.
    for (const double frequency : {7.0, 2.9}) {
        const Cell blister = cellAt(at * (frequency * geology.grain), geology.seed + 3);
        // 1 at the blister's rim. With a lot of 0.5 the radius is 0.4, so a point 0.2 from the
        // centre is at 0.5.
        const double across = blister.nearest / (0.28 + 0.24 * blister.lot);
        const double facing = blister.offset.dot(SUNWARD) / 0.4;
        const double whole = smoothStep(0, 0.12, blister.border) * mix(0.25, 1, boiling);
        // The fourth power leaves the dome even and brightens just the rim: it adds 0.42 there but
        // under 0.03 halfway in.
        const Colour dome = spectrum(geology.colours, 0.42 + 0.42 * std::pow(across, 4) + 0.2 * facing);
        colour = mix(colour.lit(1 - 0.15 * whole * smoothStep(1.35, 1, across)), dome,
                     0.7 * whole * smoothStep(1.02, 0.92, across));
    }
    return colour;
}

// The colours are deep sea, shallows, lowland, upland and peaks.
Colour continents(const Geology& geology, Vec3 at) {
    const Relief relief = reliefAt(swirled(at, geology.seed, 2, 0.18) * (1.7 * geology.grain), geology.seed, 6);
    const std::span<const unsigned> colours = geology.colours;
    // Sets the sea level: ground is land where the noise is above 0.02.
    const double height = relief.height - 0.02;
    const double dryness = noise(at * 3, geology.seed + 20);
    // The sea blends only the first two colours and the land only the last three, so the coast
    // stays sharp.
    const Colour sea =
        spectrum(colours.first(2), 0.35 * smoothStep(-0.5, 0, height) + 0.65 * smoothStep(-0.1, 0.01, height));
    const Colour land = spectrum(colours.last(3), 1.7 * height + 0.3 * dryness).lit(1 + 0.09 * relief.shading);
    const Colour ground = capped(mix(sea, land, smoothStep(-0.008, 0.008, height)), geology, at, relief.height);
    // Only worlds with frost get the white clouds below.
    if (geology.frost == 0) {
        return ground;
    }
    const Vec3 wind = swirled(at, geology.seed + 7, 2.4, 0.3);
    const double cloud = fractalNoise({wind.x * 2.4, wind.y * 6, wind.z * 2.4}, geology.seed + 30, 5);
    return mix(ground, rgb(SNOW), 0.85 * smoothStep(0.1, 0.55, cloud));
}

// A dark crust over a glowing mantle.
Colour cracks(const Geology& geology, Vec3 at) {
    const Relief relief = reliefAt(at * 4, geology.seed, 4);
    // The first swirl bends the cracks broadly, the second makes them jagged.
    const Vec3 broken = swirled(swirled(at, geology.seed, 3, 0.12), geology.seed, 13, 0.025) * geology.grain;
    const double rift = cellAt(broken * 2.3, geology.seed).border;
    const double fissure = cellAt(broken * 7, geology.seed + 1).border;
    const double unrest = smoothStep(-0.5, 0.4, noise(at * 1.8, geology.seed + 2));
    // Cracks glow where the distance to a cell's border is near 0. The last factor keeps fine
    // fissures close to a rift, so they seem to branch from it.
    const double heat = (0.35 + 0.65 * unrest) * (0.55 * bell(rift, 0.04) + 0.35 * bell(rift, 0.17)) +
                        0.35 * unrest * bell(fissure, 0.06) * smoothStep(0.55, 0, rift);
    return spectrum(geology.colours, 0.17 + 0.08 * relief.height + heat).lit(1 + 0.11 * relief.shading * (1 - heat));
}

Colour craters(const Geology& geology, Vec3 at) {
    const Relief relief = reliefAt(at * 5, geology.seed + 5, 4);
    double level = 0.55 + 0.5 * fractalNoise(at * 1.4, geology.seed, 4) + 0.08 * relief.height;
    double shading = 0.035 * relief.shading;
    for (const double frequency : {2.4, 4.9, 10.5}) {
        const Cell crater = cellAt(at * (frequency * geology.grain), geology.seed + 1);
        // 1 at the crater's rim. The relief shifts it a little, so that rims are not perfect
        // circles.
        const double across = crater.nearest / (0.2 + 0.26 * crater.lot) + 0.07 * relief.height;
        const double whole = smoothStep(0, 0.15, crater.border);
        // Keeps the direction and drops the distance; the 0.01 avoids dividing by zero at the very
        // centre.
        const double facing = crater.offset.dot(SUNWARD) / (crater.nearest + 0.01);
        level += whole * (0.14 * bell(across - 1, 0.16) - 0.15 * smoothStep(1, 0.7, across));
        // The two terms have opposite signs, so on any one side the outer slope is lit when the
        // inner wall is dark, as in a hollow.
        shading += whole * facing * (0.3 * bell(across - 1.12, 0.16) - 0.6 * bell(across - 0.8, 0.19));
    }
    return spectrum(geology.colours, level).lit(1 + shading);
}

// Gales tear the high cloud into short streaks.
Colour dashes(const Geology& geology, Vec3 at) {
    const Vec3 wind = swirled(at, geology.seed, 2, 0.05);
    const double belts = fractalNoise({wind.x * 0.6, wind.y * 4, wind.z * 0.6}, geology.seed, 4);
    // At a grain of 1 the noise changes about six times as fast across the latitudes as along
    // them, which draws it out into streaks.
    const double streaks = fractalNoise({wind.x * 3.4, wind.y * 21 * geology.grain, wind.z * 3.4}, geology.seed + 8, 2);
    return spectrum(geology.colours, 0.42 + 0.35 * belts + 0.42 * smoothStep(0.16, 0.42, streaks) -
                                         0.16 * smoothStep(-0.15, -0.45, streaks));
}

// A gas giant: turbulent belts and one great storm.
Colour jupiter(const Geology& geology, Vec3 at) {
    // The seed alone places the storm, so it sits in the same spot at every size.
    const Vec3 eye{hash(geology.seed, 1) * 0.8 - 0.4, hash(geology.seed, 2) * 0.9 - 0.45};
    const Vec3 flow = swirled(swirled(aroundStorm(at, eye, 0.15), geology.seed, 5, 0.06), geology.seed, 14, 0.022);
    const double belts = fractalNoise({flow.x * 0.5, flow.y * 4.6 * geology.grain, flow.z * 0.5}, geology.seed, 4);
    const double storm = bell(std::hypot((at.x - eye.x) / 1.6, at.y - eye.y), 0.085);
    // The storm pulls the level down towards the first colours: from 0.58 to about 0.12 at its
    // heart.
    return spectrum(geology.colours, (0.58 + 0.85 * belts) * (1 - 0.8 * storm));
}

// Climate zones: the colours run from the equator to the poles.
Colour poles(const Geology& geology, Vec3 at) {
    const Relief relief = reliefAt(swirled(at, geology.seed, 3, 0.12) * (2.8 * geology.grain), geology.seed, 5);
    const double polar = std::abs(at.y) + 0.3 * relief.height;
    // With flat relief this runs from 0.1 at the equator to 1.02 at the poles. The step between
    // 0.6 and 0.65 gives the caps a clear edge.
    const double zone = 0.1 + 0.62 * polar + 0.18 * relief.height + 0.3 * smoothStep(0.6, 0.65, polar);
    return spectrum(geology.colours, zone).lit(1 + 0.07 * relief.shading);
}

// A calm giant with clean bands.
Colour stripes(const Geology& geology, Vec3 at) {
    const double latitude = (at.y + 0.012 * fractalNoise(at * 5, geology.seed, 2)) * geology.grain;
    // The noise depends on latitude alone, so it varies the width of the bands without bending
    // them.
    const double bands = std::sin(latitude * 15 + 3 * noise({0.3, latitude * 2.5, 0.4}, geology.seed));
    const double threads = fractalNoise({at.x * 0.4, latitude * 14, at.z * 0.4}, geology.seed + 4, 3);
    return spectrum(geology.colours, 0.36 + 0.36 * smoothStep(-0.6, 0.6, bands) + 0.3 * threads - 0.2 * at.y * at.y);
}

} // namespace art::terrain
