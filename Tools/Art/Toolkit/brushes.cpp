/*
 * Paints by measuring, at each pixel, how far the point lies from an edge or a centre, and turning
 * that distance into relief, light or fading. A solid casts its shadow on what is already painted,
 * then derives a surface tilt from the slope of the distance and lights it; lamps and glows need
 * only the distance itself. Nothing is kept between calls, so the order of painting decides what
 * covers what.
 */
#include "Toolkit/brushes.h"

#include "Toolkit/noise.h"

namespace art {
namespace {

// Unit vectors: towards the lamp, and halfway between that and the viewer.
constexpr Vec LIGHT = {-0.38, -0.60};
constexpr double LIGHT_Z = 0.70;
constexpr Vec HALFWAY = {-0.206, -0.325};
constexpr double HALFWAY_Z = 0.923;
constexpr Colour STARLIGHT = rgb(0x6f9cff);

// The direction in which the distance from the shape grows, shorter where two slopes meet.
Vec outwards(const Shape& shape, Vec point, double step) {
    const auto slope = [&](Vec along) { return shape.distance(point + along) - shape.distance(point - along); };
    return Vec{slope({step, 0}), slope({0, step})} / (2 * step);
}

// `tilt` is the part of the unit normal that lies in the picture's plane.
Colour litSurface(const Material& material, Vec tilt, double lift) {
    // The saturate keeps the root real if rounding makes the tilt longer than 1.
    const double z = std::sqrt(saturate(1 - dot(tilt, tilt)));
    const double diffuse = dot(tilt, LIGHT) + z * LIGHT_Z + lift;
    const double specular = std::pow(saturate(dot(tilt, HALFWAY) + z * HALFWAY_Z), 48);
    const double rim = smoothStep(0.45, 0.95, dot(tilt, {0.75, 0.66}));
    // Leaving the grain aside, a flat face has a diffuse of 0.70 plus its lift: 0.82 at the top of
    // a solid, between body and light, and 0.56 at the bottom, between dark and body.
    return ramp({{0.05, material.dark}, {0.68, material.body}, {1.05, material.light}}, diffuse) +
           WHITE.faded(specular * material.gloss * 0.7) + STARLIGHT.faded(rim * 0.22);
}

void castShadow(Canvas& canvas, const Shape& shape, double reach) {
    const Shader shadow = [&](Vec point) {
        // Looking up the distance a step towards the lamp moves the shadow away from it, to the
        // lower right. The ink is at its full 0.6 from 0.3 * reach inside the shifted shape and
        // gone at `reach` outside it.
        return INK.faded(0.6 * smoothStep(reach, -0.3 * reach, shape.distance(point + LIGHT * reach)));
    };
    // The shift is at most 0.6 * reach along an axis and the fade adds one reach, so a margin of
    // two holds the whole shadow. Atop leaves empty canvas empty.
    canvas.shade(shape.bounds().grown(2 * reach), shadow, Blend::Atop);
}

double falloff(double distance, double reach) {
    const double near = saturate(1 - distance / reach);
    return near * near * (0.4 + 0.6 * near);
}

} // namespace

void solid(Canvas& canvas, const Shape& shape, const Material& material, const Relief& relief) {
    if (relief.shadow > 0)
        castShadow(canvas, shape, relief.shadow);

    const Bounds bounds = shape.bounds();
    const double pixel = 1.0 / canvas.scale();
    canvas.shade(bounds.grown(relief.outline + 1), [&](Vec point) {
        const double depth = -shape.distance(point);
        const double coverage = saturate(0.5 + (depth + relief.outline) / pixel);
        // More than a pixel outside the shape there is only the ink line, so the lighting is
        // skipped.
        if (depth < -pixel)
            return INK.faded(coverage);

        const double chamfer =
            relief.bevel > 0 ? relief.slope * smoothStep(relief.bevel + pixel, relief.bevel - pixel, depth) : 0;
        const double swell = relief.dome > 0 ? 0.92 * saturate(1 - depth / relief.dome) : 0;
        const double steepness = std::max(chamfer, swell);
        // The sampling step widens with depth, from 0.25 at the edge to 1 unit at a depth of 5,
        // which smooths the creases deep inside. Where the face is flat, the four distance lookups
        // are saved.
        const Vec tilt = steepness > 0 ? outwards(shape, point, 0.25 + 0.15 * std::max(depth, 0.0)) * steepness : Vec{};
        // A flat face would be one dead colour: it catches more light at its top, and has a faint grain.
        const double lift = 0.12 - 0.26 * (point.y - bounds.low.y) / (bounds.high.y - bounds.low.y) +
                            0.05 * (smoothNoise({point.x * 1.3, point.y * 0.3}, 1) - 0.5);
        // Blends ink into face across one pixel at the shape's edge. Without an outline, coverage
        // alone softens that edge, and ink would darken it.
        const double face = relief.outline > 0 ? saturate(0.5 + depth / pixel) : 1;
        return mix(INK, litSurface(material, tilt, lift), face).faded(coverage);
    });
}

void glow(Canvas& canvas, const Shape& shape, Colour colour, double reach) {
    const Shader light = [&](Vec point) { return colour.faded(falloff(shape.distance(point), reach)); };
    canvas.shade(shape.bounds().grown(reach), light, Blend::Add);
}

void glow(Canvas& canvas, Vec centre, Colour colour, double reach) {
    const Shader light = [&](Vec point) { return colour.faded(falloff(length(point - centre), reach)); };
    canvas.shade(Bounds{centre, centre}.grown(reach), light, Blend::Add);
}

void lamp(Canvas& canvas, const Shape& shape, const Energy& energy, double power, double reach) {
    double thickest = 0.1;
    // This pass measures as it paints: the next fill divides by `thickest`, so it has to come
    // second. Starting from 0.1 keeps that divisor above 0.
    canvas.fill(shape, [&](Vec point) {
        thickest = std::max(thickest, -shape.distance(point));
        return INK;
    });
    if (reach > 0)
        glow(canvas, shape, mix(energy.deep, energy.body, 0.5).faded(0.75 * power), reach);
    canvas.fill(shape, [&](Vec point) {
        // At full power heat runs from 0.45 at the edge to 1, white, at the thickest point; at
        // power 0 it runs from 0.18 to 0.4 and never reaches the body colour at 0.52.
        const double heat = mix(0.45, 1, saturate(-shape.distance(point) / thickest)) * mix(0.4, 1, power);
        return ramp({{0, INK}, {0.28, energy.deep}, {0.52, energy.body}, {0.82, energy.hot}, {1, WHITE}}, heat);
    });
}

void fadeEdges(Canvas& canvas, double margin) {
    const Vec half = canvas.bounds().high;
    const Shader rim = [&](Vec point) {
        return WHITE.faded(smoothStep(margin, 0, std::min(half.x - std::abs(point.x), half.y - std::abs(point.y))));
    };
    canvas.shade(rim, Blend::Erase);
}

} // namespace art
