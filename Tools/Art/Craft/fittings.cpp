/*
 * Paints small parts and finishes onto a canvas that a craft's painter is building up layer by
 * layer. Parts such as the orb and barrel lay down solid metal and then add light, while grooves,
 * panels and stripes mark what is already there. The flame and halo go underneath by default, so
 * the order of calls decides what covers what. Rolling the craft resamples the finished picture,
 * so it belongs after the painting it is meant to turn.
 */
#include "Craft/fittings.h"

#include "Toolkit/noise.h"

namespace art {
namespace {

// Blends the four pixels around a point, each weighted by nearness: at place.x = 3.25, column 3
// counts for 0.75 and column 4 for 0.25. Neighbours outside the canvas are skipped and so count as
// clear.
Colour colourAt(const Canvas& canvas, Vec point) {
    // Pixel centres lie half a pixel in from their corners, hence the 0.5.
    const Vec place = (point - canvas.bounds().low) * canvas.scale() - Vec{0.5, 0.5};
    const int left = static_cast<int>(std::floor(place.x));
    const int top = static_cast<int>(std::floor(place.y));
    Colour sum = CLEAR;
    for (int row = std::max(0, top); row < std::min(canvas.rows(), top + 2); ++row) {
        for (int column = std::max(0, left); column < std::min(canvas.columns(), left + 2); ++column) {
            const Canvas::Pixel& pixel = canvas.pixel(column, row);
            const double share = (1 - std::abs(place.x - column)) * (1 - std::abs(place.y - row));
            sum = {sum.r + pixel.r * share, sum.g + pixel.g * share, sum.b + pixel.b * share, sum.a + pixel.a * share};
        }
    }
    // The sums carry colour weighted by alpha, so dividing by alpha gives back the plain colour.
    // The test keeps a clear spot from dividing by zero.
    return sum.a > 0 ? sum.lit(1 / sum.a) : CLEAR;
}

// Splits `area` into unequal panels, each of a slightly different shade, with a fine joint between them.
void paintPanels(Canvas& canvas, const Shape& within, Bounds area, double size, int seed) {
    const Vec extent = area.high - area.low;
    if (std::max(extent.x, extent.y) > size) {
        // Cuts the longer side somewhere between 0.3 and 0.7 of its length. Both parts are shorter
        // than before, so the recursion ends as long as `size` is above zero.
        const Vec cut = mix(area.low, area.high, 0.3 + 0.4 * hash(seed));
        const bool upright = extent.x > extent.y;
        // Children take seeds 2n and 2n + 1, so each panel in the tree has its own number, and the
        // same plating comes out in every frame.
        paintPanels(canvas, within, {area.low, upright ? Vec{cut.x, area.high.y} : Vec{area.high.x, cut.y}}, size,
                    2 * seed);
        paintPanels(canvas, within, {upright ? Vec{cut.x, area.low.y} : Vec{area.low.x, cut.y}, area.high}, size,
                    2 * seed + 1);
        return;
    }
    const double tone = hash(seed, 1) - 0.55;
    const Colour shade = tone > 0 ? WHITE.faded(0.26 * tone) : INK.faded(-0.26 * tone);
    const Shader panel = [&](Vec point) {
        // The area lies in the right half, and abs() lets the same shader serve the mirrored copy.
        // Joints are drawn along the low edges only, since the next panel supplies the one at the
        // high edge.
        const double fromJoint = std::min(std::abs(point.x) - area.low.x, point.y - area.low.y);
        const Colour colour = fromJoint < 0.4 ? INK.faded(0.36) : fromJoint < 0.8 ? WHITE.faded(0.2) : shade;
        // Fades the plating out between 1.6 and 0.6 units from the shape's edge, so that the edge
        // keeps its own relief.
        return colour.faded(smoothStep(0.6, 1.6, -within.distance(point)));
    };
    const Shape right = box(mix(area.low, area.high, 0.5), extent.x, extent.y);
    canvas.fill(right, panel, Blend::Atop);
    canvas.fill(right.scaled(-1, 1), panel, Blend::Atop);
}

} // namespace

Points bothSides(Points points) {
    // Walks backwards so that the result still runs round an outline in order: a, b becomes a, b,
    // b', a'. A point on x = 0 appears twice.
    for (std::size_t i = points.size(); i-- > 0;)
        points.push_back({-points[i].x, points[i].y});
    return points;
}

void seam(Canvas& canvas, const Shape& groove) {
    // The light copy goes first, shifted right and down. The dark groove then covers all but a
    // thin lit lip.
    canvas.fill(groove.moved({0.3, 0.5}), WHITE.faded(0.28), Blend::Atop);
    canvas.fill(groove, INK.faded(0.8), Blend::Atop);
}

void panelled(Canvas& canvas, const Shape& shape, const Material& material, const Relief& relief, double panelSize) {
    solid(canvas, shape, material, relief);
    const Bounds bounds = shape.bounds();
    // Only the right half is split; the panels mirror themselves. The seed starts at 1, because 0
    // would hand 0 on to its first child and repeat the same cut.
    paintPanels(canvas, shape, {{0, bounds.low.y}, bounds.high}, panelSize, 1);
}

void rivets(Canvas& canvas, const Points& centres, double radius) {
    for (const Vec centre : centres)
        solid(canvas, circle(centre, radius), STEEL, {.bevel = 0, .dome = radius, .outline = 0.3, .shadow = 0});
}

void grille(Canvas& canvas, Vec centre, double width, double height, int slats) {
    seam(canvas, box(centre, width, height, 1));
    // A height of 6.6 with 4 slats gives a pitch of 1.5 and centres at -2.25, -0.75, 0.75 and
    // 2.25.
    const double pitch = (height - 0.6) / slats;
    for (int slat = 0; slat < slats; ++slat)
        solid(canvas, box(centre + Vec{0, pitch * (slat - (slats - 1) / 2.0)}, width - 1.4, pitch * 0.5), GUNMETAL,
              INLAY);
}

void hazardStripes(Canvas& canvas, const Shape& area, Colour colour) {
    seam(canvas, area);
    canvas.fill(area, [&](Vec point) {
        // Taking abs(x) makes the stripes meet as chevrons on x = 0.
        const double stripe = smoothStep(-0.2, 0.2, std::sin((std::abs(point.x) + point.y) * 1.05));
        return mix(INK, mix(CARBON.body, colour, stripe), smoothStep(0.2, 0.7, -area.distance(point)));
    });
}

void orb(Canvas& canvas, Vec centre, double radius, const Energy& energy, double power) {
    const double rim = 0.7 + radius * 0.14;
    solid(canvas, circle(centre, radius + rim), STEEL, {.bevel = rim, .outline = 0.5});
    canvas.fill(circle(centre, radius + 0.3), INK);
    canvas.fill(circle(centre, radius), [&](Vec point) {
        // Heat peaks a little below the centre. At power 1 the peak is 1.08, which is white; at
        // 0.6 it is 0.65, between body and hot.
        const double heat = power * 1.08 - 0.72 * length(point - centre - Vec{0, radius * 0.12}) / radius * power;
        return ramp({{0, INK}, {0.3, energy.deep}, {0.55, energy.body}, {0.85, energy.hot}, {1, WHITE}}, heat);
    });
    glow(canvas, centre, energy.body.faded(0.6 * power * power), radius * 2.2 + 2);
    const Shape glint = ellipse({0, -radius * 0.62}, radius * 0.42, radius * 0.2).rotated(-32);
    canvas.fill(glint.moved(centre), WHITE.faded(0.7));
}

void barrel(Canvas& canvas, Vec muzzle, double length, double width, double degrees, const Energy& energy,
            double power) {
    // Parts are drawn with the muzzle at the origin, pointing down. They must be turned before
    // they are moved, or they would swing about the canvas's origin.
    const auto placed = [&](const Shape& shape) { return shape.rotated(degrees).moved(muzzle); };
    solid(canvas, placed(box({0, -length / 2}, width, length)), STEEL, domed(width / 2));
    solid(canvas, placed(box({0, -length * 0.62}, width + 1, 1.4)), GUNMETAL, INLAY);
    solid(canvas, placed(box({0, -2.2}, width + 1.8, 4, 1)), GUNMETAL, {.bevel = 0.9, .shadow = 1});
    lamp(canvas, placed(box({0, -0.9}, width - 0.6, 1.8, 0.8)), energy, power);
}

void flame(Canvas& canvas, const Jet& jet, const Energy& energy, int step, Blend blend) {
    constexpr std::array FLICKER = {0.78, 1.0, 0.88, 0.95};
    constexpr double MOST_OPAQUE = 0.86;
    const double reach = jet.length * FLICKER[step % FLICKER.size()];
    const Shader fire = [&](Vec point) {
        const Vec local = rotate(point - jet.nozzle, -jet.degrees);
        const double along = local.y / reach;
        // This test must come before pow() below, which gives NaN for a negative base.
        if (along >= 1 || local.y < -2)
            return CLEAR;
        const double swell = 0.62 + 0.38 * smoothStep(-1, 0.7 * jet.width, local.y);
        const double girth = jet.width * 0.62 * swell * (1 + 0.9 * along) * std::pow(1 - along, 0.8) + 0.2;
        const double streaks = smoothNoise({local.x * 4 / jet.width + 9, along * 3}, step) - 0.5;
        const double knots = 0.1 * std::sin(local.y * 5 / jet.width - step * 1.9);
        // Streaks are weighted by `along`, so the flame is steady at the nozzle and ragged at its
        // tip.
        const double heat = bell(local.x, girth) * (1.12 - 0.8 * along + knots + 0.75 * streaks * along);
        return energy.at(heat * smoothStep(1, 0.8, along)).faded(MOST_OPAQUE * smoothStep(-2, 0, local.y));
    };
    canvas.shade(Bounds{jet.nozzle, jet.nozzle}.grown(reach + 2 * jet.width), fire, blend);
}

void halo(Canvas& canvas, Colour colour) {
    Canvas light = canvas.blurred(1.5);
    // Recolours the blurred copy but keeps its alpha, so the light takes the craft's outline.
    light.shade([=](Vec) { return colour; }, Blend::Atop);
    fadeEdges(light, 2);
    canvas.draw(light, {}, Blend::Under, 0.85);
}

void bank(Canvas& canvas, int side) {
    // Not just a shortcut: with side 0 the sampling below would still shrink the picture.
    if (side == 0)
        return;
    // Painted on a fresh layer, because each pixel reads from other places in the old picture.
    Canvas rolled = canvas.layer();
    rolled.shade([&](Vec point) {
        // Runs from -0.5 to 0.5 across the canvas and is positive on the dipping side. That side
        // is sampled more widely, so it looks smaller, and is darkened to 0.65 at the edge, while
        // the rising side is lit up to 1.35.
        const double dip = side * point.x / canvas.width();
        const Vec source = rotate({point.x * (1.1 + 0.35 * dip), point.y * (1.03 + 0.22 * dip)}, 4.0 * side);
        return colourAt(canvas, source).lit(1 - 0.7 * dip);
    });
    canvas = rolled;
}

} // namespace art
