// The ground of the fire, ice and water planets. It is kept dark, because the whole battle is drawn over it.
#include "Tiles/channels.h"
#include "Tiles/tileSheet.h"
#include "Tiles/tiles.h"
#include "Toolkit/fractal.h"
#include "Toolkit/palette.h"

namespace art {
namespace {

constexpr int COLUMNS = 8;
constexpr int FIRST_MARKER = 41;
constexpr int FIRST_UPPER_STRIP = 49;
constexpr int FIRST_LOWER_STRIP = 57;
constexpr int STRIP_TILES = 5;
// Beyond this a channel leaves no trace, so that it never reaches an edge that it does not cross.
constexpr double BANK_REACH = 11;

struct Theme {
    const char* name;
    int seed;
    unsigned ground[3];  // From hollows to rises.
    unsigned channel[4]; // From the bank to the middle.
    unsigned bankLight;
    unsigned seams; // The lines between plates, or between waves.
    double seamStrength;
    double relief;
    int platesAcross;
};

// clang-format off
constexpr Theme FIRE_THEME  = {"fireTest",  10, {0x120c10, 0x261a1c, 0x3c2a28}, {0x380c08, 0x641408, 0x8c280a, 0xb04c10}, 0x6c1808, 0x060306, 0.7,  1.0, 6};
constexpr Theme ICE_THEME   = {"iceTest",   20, {0x1a2a42, 0x2a405c, 0x405a78}, {0x1c5070, 0x0e3458, 0x0a2446, 0x081a38}, 0x6c90ac, 0x6890b0, 0.35, 0.6, 5};
constexpr Theme WATER_THEME = {"waterTest", 30, {0x061a3a, 0x0a2850, 0x0e3864}, {0x10506c, 0x145e76, 0x20787e, 0x7c8464}, 0x125878, 0x2c6898, 0.3,  0.2, 7};
// clang-format on

Colour groundAt(const Theme& theme, int frame, Vec at) {
    constexpr Vec SUNWARD = {-0.008, -0.008};
    const TileNoise lie = {theme.seed, frame};
    const double height = lie.fractal(at, 4, 4);
    const double slope = height - lie.fractal(at + SUNWARD, 4, 4);
    const Vec buckled = at + Vec{height, TileNoise{theme.seed + 1, frame}.fractal(at, 6, 2)} * 0.04;
    const Cell plate = lie.cell(buckled, theme.platesAcross);
    const double tilt = -(plate.offset.x + plate.offset.y) * smoothStep(0.4, 0, plate.border);
    const Colour colour = spectrum(theme.ground, 0.5 + 0.4 * height + theme.relief * (2.2 * slope + 0.25 * tilt));
    return mix(colour, rgb(theme.seams), theme.seamStrength * bell(plate.border, 0.07) * smoothStep(0.4, -0.3, height));
}

Colour bodyAt(const Theme& theme, int frame, const Crossings& crossings, Vec point) {
    const Vec at = acrossTile(point);
    const Colour ground = groundAt(theme, frame, at);
    const double ragged = TileNoise{theme.seed + 2, frame}.fractal(at, 4, 3);
    // The course wanders within the tile, but crosses the edges where its neighbours expect it.
    const Vec3 lie = {at.x * 2, at.y * 2, frame + 0.5};
    const Vec wander = Vec{noise(lie, 1), noise(lie, 2)} * (9 * std::sin(PI * at.x) * std::sin(PI * at.y));
    const double fromBank = distanceFromBank(crossings, point + wander) + 4 * ragged;
    const double nearness = saturate(1 - fromBank / BANK_REACH);
    const Colour bank = mix(ground, rgb(theme.bankLight), 0.65 * nearness * nearness);
    const double eddies = TileNoise{theme.seed + 3, frame}.fractal(at, 8, 2);
    return mix(bank, spectrum(theme.channel, -fromBank / 8 + 0.55 * eddies), smoothStep(0.5, -0.5, fromBank));
}

// The ground ends in a ragged coast under a haze; `outwards` is -1 for the top of the land and 1 for its bottom.
Colour stripAt(const Theme& theme, int frame, int column, int outwards, Vec point) {
    const Vec3 alongCoast = {(point.x + column * TILE_SIDE) / 45, point.y / 45, outwards * 0.5};
    const double offshore = point.y * outwards + 16 * fractalNoise(alongCoast, theme.seed, 4);
    const Colour rim = rgb(theme.bankLight);
    const Colour land = mix(groundAt(theme, frame, acrossTile(point)), rim, 0.8 * smoothStep(-14, 2, offshore));
    const Colour haze = rim.faded(0.55 * smoothStep(18, -4, offshore) * smoothStep(HALF_TILE, 16, point.y * outwards));
    return mix(land, haze, smoothStep(-0.5, 0.5, offshore));
}

// What the map editor shows for the curve, straight, spot and big sparkles and for the cloud.
Shape markerShape(int marker) {
    const Shape shapes[] = {arc(28, 36, 180, 270).moved({HALF_TILE, HALF_TILE}), box({}, 8, TILE_SIDE), circle({}, 7),
                            circle({}, 18), ellipse({0, 6}, 26, 10) + circle({-4, -4}, 13)};
    return shapes[marker];
}

void paintTile(Canvas& canvas, const Theme& theme, int frame) {
    const int column = (frame - 1) % COLUMNS;
    if (frame <= BODY_FRAMES) {
        const Crossings crossings = crossingsOf(frame);
        canvas.shade([&](Vec point) { return bodyAt(theme, frame, crossings, point); });
    } else if (frame >= FIRST_UPPER_STRIP && column < STRIP_TILES) {
        const int outwards = frame < FIRST_LOWER_STRIP ? -1 : 1;
        canvas.shade([&](Vec point) { return stripAt(theme, frame, column, outwards, point); });
    } else if (column < STRIP_TILES) {
        canvas.fill(markerShape(frame - FIRST_MARKER), WHITE);
    }
}

Picture surfaceTiles(const Theme& theme) {
    return tileSheet(theme.name, COLUMNS, 8, [&theme](Canvas& canvas, int frame) { paintTile(canvas, theme, frame); });
}

} // namespace

Picture fireTiles() {
    return surfaceTiles(FIRE_THEME);
}

Picture iceTiles() {
    return surfaceTiles(ICE_THEME);
}

Picture waterTiles() {
    return surfaceTiles(WATER_THEME);
}

} // namespace art
