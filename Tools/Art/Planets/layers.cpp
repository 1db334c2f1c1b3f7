/*
 * Works out the colour of single points in the layers that are stacked with a planet's body,
 * keeping no state between calls. The weather and the ion bands are sampled on the tilted globe,
 * so their patterns curve with it, while the halo, rings and ionosphere are worked out in the flat
 * picture. Each shapes a density and returns it as opacity.
 */
#include "Planets/layers.h"

#include "Toolkit/palette.h"

namespace art::layers {
namespace {

constexpr double LEAN_DEGREES = 17;
constexpr Vec3 SUN = {-0.56, -0.56, 0.61};
constexpr Colour NIGHT = rgb(0x02030c);

// How far the sphere bulges towards the viewer: 0.8 at 0.6 from the centre. Past the edge
// `saturate` holds it at 0, where the root would otherwise fail.
double heightAt(Vec point) {
    return std::sqrt(saturate(1 - dot(point, point)));
}

// Clouds lie above the shadow, so they are kept thin enough not to light up the night side.
Colour vapour(Vec point, double density) {
    return WHITE.faded(0.52 * density * smoothStep(1, 0.93, length(point)));
}

} // namespace

Vec3 onGlobe(Vec point) {
    // Turns only y and z, so the globe tips about its horizontal axis. Points past the edge come
    // out longer than 1.
    const Vec leaning = rotate({point.y, heightAt(point)}, LEAN_DEGREES);
    return {point.x, leaning.x, leaning.y};
}

Colour halo(Vec point) {
    const double altitude = std::max(0.0, length(point) - 0.98);
    // A steep and a broad falloff added up. The haze ends at an altitude of 0.44, or 1.42 radii,
    // just inside the halo's picture.
    const double haze = 0.36 * std::exp(-altitude / 0.05) + 0.4 * std::exp(-altitude / 0.17);
    // Hollow, because one map hangs it in front of its planet.
    return WHITE.faded(haze * smoothStep(0.44, 0.2, altitude) * smoothStep(0.62, 0.95, length(point)));
}

Colour shadow(Vec point) {
    const double sunlight = SUN.dot({point.x, point.y, heightAt(point)});
    const double day = smoothStep(-0.22, 0.35, sunlight) * mix(0.5, 1, saturate(sunlight));
    return NIGHT.faded(0.94 * (1 - day));
}

Colour rings(Vec point) {
    constexpr double FLATTENING = 0.3;
    constexpr double INNER = 1.25;
    constexpr double OUTER = 2.03;
    constexpr double DIVISION = 1.72;
    // Undoes the flattening, so that the ellipse through (0, 0.375) counts as radius 1.25.
    const double radius = length({point.x, point.y / FLATTENING});
    const double ringlets = fractalNoise({radius * 8, 0.4, 0.3}, 5, 3);
    const double density = smoothStep(INNER, INNER + 0.16, radius) * smoothStep(OUTER, OUTER - 0.08, radius) *
                           (1 - 0.9 * bell(radius - DIVISION, 0.035)) * (0.62 + 0.45 * ringlets);
    // The upper half passes behind the planet and is hidden there; the lower half crosses in
    // front.
    const double inView = point.y < 0 ? smoothStep(0.99, 1.02, length(point)) : 1;
    return WHITE.lit(0.85 + 0.25 * ringlets).faded(density * inView);
}

Colour clouds(Vec point, int seed, double cover, double shear) {
    const Vec3 wind = swirled(onGlobe(point), seed, 2.2, 0.26);
    const double moisture = fractalNoise({wind.x * 2.3, wind.y * 2.3 * shear, wind.z * 2.3}, seed, 5);
    return vapour(point, smoothStep(0, 0.55, moisture + mix(-0.15, 0.2, cover)));
}

Colour cloudBelts(Vec point, int seed, double beltsPerRadius) {
    const Vec3 at = swirled(onGlobe(point), seed, 5, 0.05);
    const double tatters = fractalNoise({at.x * 4, at.y * 13, at.z * 4}, seed, 4);
    return vapour(point, smoothStep(0.25, 1.2, std::cos(at.y * beltsPerRadius * 2 * PI) * 0.8 + tatters));
}

Colour cyclone(Vec point) {
    const Vec3 at = onGlobe(point);
    const Vec fromEye = Vec{at.x, at.y} - Vec{-0.15, -0.3};
    const double distance = length(fromEye);
    // Turning by the logarithm of the distance winds the clouds into a spiral. The 0.06 keeps the
    // logarithm finite at the eye.
    const Vec wound = rotate(fromEye, 170 * std::log(distance + 0.06));
    const double arms = (wound.x * wound.x - wound.y * wound.y) / (distance * distance + 0.01);
    const double tatters = fractalNoise({wound.x * 3, wound.y * 3, 0.5}, 2, 3) + 0.5 * fractalNoise(at * 11, 3, 3);
    const double density = 0.4 * arms + 0.6 * tatters + 0.75 - 0.85 * distance;
    return vapour(point, smoothStep(0, 1.3, density) * smoothStep(0.02, 0.08, distance));
}

Colour ionBand(Vec point, double latitude, double width) {
    constexpr double ALTITUDE = 1.07;
    const Vec3 at = onGlobe(point / ALTITUDE);
    const double off = at.y - latitude;
    const double threads = 0.8 + 0.5 * fractalNoise({at.x * 2, at.y * 30, at.z * 2}, 4, 2);
    const double band = 0.55 * smoothStep(width, 0.6 * width, std::abs(off)) * threads + 0.25 * bell(off, 2 * width);
    return WHITE.faded(band * smoothStep(ALTITUDE + 0.02, ALTITUDE - 0.05, length(point)));
}

Colour ionosphere(Vec point, double depth, double streamers) {
    const double altitude = length(point) - 0.99;
    const Vec around = point / (length(point) + 0.01);
    const double curtain = 1 + 1.3 * streamers * fractalNoise({around.x * 5, around.y * 5, altitude * 2}, 6, 3);
    // Noise can push the curtain below zero, which would turn the falloff into growth, hence the
    // floor of 0.1.
    const double within = std::exp(std::min(altitude + 0.03, 0.0) / (depth * std::max(curtain, 0.1)));
    const double without = smoothStep(0.075, -0.05, altitude);
    return WHITE.faded(0.5 * within * without * mix(1, curtain, 0.35));
}

} // namespace art::layers
