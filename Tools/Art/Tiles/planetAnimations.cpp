// Glints that play on the channels of a planet's surface, and the clouds that drift above it.
#include "Tiles/tileSheet.h"
#include "Tiles/tiles.h"
#include "Toolkit/brushes.h"
#include "Toolkit/fractal.h"
#include "Toolkit/noise.h"

namespace art {
namespace {

constexpr int FLICKER_STEPS = 3;

struct Sparkle {
    const char* name;
    int glints;
    Vec (*course)(double along); // `along` runs from 0 to 1.
};

// Unturned, the straight one runs from top to bottom and the curve joins the bottom to the right.
constexpr Sparkle SPARKLES[] = {
    {"Straight", 7,
     [](double along) {
         return Vec{0, mix(-28, 28, along)};
     }},
    {"Curve", 6,
     [](double along) {
         // The arc is centred on the tile's lower right corner. There 180 degrees would be the
         // middle of the bottom edge and 270 the middle of the right one, and it stops 8 degrees
         // short of each.
         return Vec{HALF_TILE, HALF_TILE} + polar(HALF_TILE, mix(188, 262, along));
     }},
    {"Spot", 4, [](double along) { return polar(5, 360 * along); }},
    {"Big", 10, [](double along) { return polar(12 * std::sqrt(along), 1375 * along); }},
};

void paintSparkle(Canvas& canvas, const Sparkle& sparkle, Colour colour, int step) {
    for (int glint = 0; glint < sparkle.glints; ++glint) {
        // `step` is left out of the hash, so a glint keeps its place from frame to frame and only
        // its brightness changes.
        const auto luck = [&](int trait) { return hash(sparkle.glints, glint, trait); };
        // Each glint has its own equal stretch of the course: of the straight one's seven, glint 3
        // falls between y = -4 and 4, before a nudge of 2.5.
        const Vec centre = sparkle.course((glint + luck(0)) / sparkle.glints) + polar(2.5, 360 * luck(1));
        // The first factor cycles through 1, 2 and 3, with adjoining glints a step apart, so they
        // do not pulse together.
        const double brightness = (1 + (glint + step) % FLICKER_STEPS) * mix(0.2, 0.3, luck(2));
        glow(canvas, centre, colour.faded(0.5 * brightness), 4);
        canvas.fill(star(4, 0.5, 2.6 * brightness).moved(centre), colour.faded(brightness), Blend::Add);
    }
    fadeEdges(canvas, 1);
}

struct Cloud {
    const char* name;
    int width;
    int height;
    int seed;
    unsigned tones[2]; // Shaded and sunlit.
};

// clang-format off
constexpr Cloud CLOUDS[] = {
    {"cloudBlack1", 132, 120, 1, {0x08060a, 0x443a40}},
    {"cloudBlack2", 105, 110, 2, {0x08060a, 0x443a40}},
    {"cloudBlack3", 103, 120, 3, {0x08060a, 0x443a40}},
    {"cloudWhite1", 132, 120, 4, {0x60749c, 0xdce6f4}},
    {"cloudWhite2", 104, 110, 5, {0x60749c, 0xdce6f4}},
    {"cloudWhite3", 103, 120, 6, {0x60749c, 0xdce6f4}},
};
// clang-format on

void paintCloud(Canvas& canvas, const Cloud& cloud) {
    const auto thickness = [&](Vec point) {
        // 1 on the ellipse that touches the frame's sides. The last factor below is 0 from there
        // on, so the frame never cuts a cloud off.
        const double out = length({2 * point.x / cloud.width, 2 * point.y / cloud.height});
        return (0.8 - out + 0.6 * fractalNoise({point.x / 34, point.y / 28, 0.5}, cloud.seed, 5)) *
               smoothStep(1, 0.75, out);
    };
    canvas.shade([&](Vec point) {
        const double here = thickness(point);
        // Compares the thickness here with that a little up and to the left. Level cloud gets 0.6,
        // and a slope that faces that way, with a rise of 0.1, gets 0.82.
        const double sunlit = 0.6 + 2.2 * (here - thickness(point - Vec{2.5, 2.5}));
        return spectrum(cloud.tones, sunlit).faded(0.6 * smoothStep(0, 0.6, here));
    });
}

} // namespace

Sheet planetAnimations() {
    Sheet sheet = {.folder = "planetAnimations", .name = "planetAnimations", .width = 243, .height = 972};
    for (const auto& element : {std::pair("fireSparkle", rgb(0xffc060)), std::pair("waterSparkle", rgb(0xb8ecff))}) {
        for (const Sparkle& sparkle : SPARKLES) {
            const std::string name = std::string(element.first) + sparkle.name;
            // `element` is copied because it belongs to this loop, while `sparkle` refers to a
            // constant that outlives any painter.
            sheet.addSeries(name, FLICKER_STEPS, TILE_SIDE, TILE_SIDE, [&sparkle, element](Canvas& canvas, int step) {
                paintSparkle(canvas, sparkle, element.second, step);
            });
            // With the step falling, a glint flares to 3 at once and dies away through 2 and 1.
            // The list must name as many frames as FLICKER_STEPS.
            sheet.sequences.push_back({name, numbered(name, {3, 2, 1}), 300});
        }
    }
    for (const Cloud& cloud : CLOUDS) {
        sheet.frames.push_back(
            {cloud.name, cloud.width, cloud.height, [&cloud](Canvas& canvas) { paintCloud(canvas, cloud); }});
        sheet.sequences.push_back({cloud.name, {cloud.name}, 400, Play::Once});
    }
    return sheet;
}

} // namespace art
