// Each row of the sheet is one kind of star. All are small and dim beside a shot, which they must never resemble.
#include "Tiles/tileSheet.h"
#include "Tiles/tiles.h"
#include "Toolkit/brushes.h"
#include "Toolkit/noise.h"

namespace art {
namespace {

constexpr int COLUMNS = 8;

struct StarKind {
    unsigned colours[2]; // Each star lies somewhere between the two.
    double faintest;     // Brightness of the tile's main star, about 0 to 1.
    double brightest;
    int companions;
};

// clang-format off
constexpr StarKind KINDS[] = {
    {{0x4c7cff, 0x7cc8ff}, 0.45, 1.00, 3}, // blue
    {{0xffb040, 0xffe090}, 0.45, 0.90, 3}, // yellow
    {{0xff68b4, 0xcc80ff}, 0.45, 0.90, 3}, // pink
    {{0x70b8ff, 0xffc080}, 0.35, 0.60, 4}, // small and mixed
    {{0x90acff, 0xffe8d0}, 0.35, 0.65, 3}, // white
    {{0x78a0ff, 0xffd8b0}, 0.45, 1.10, 2}, // white, the brightest
    {{0xa0acff, 0xffd0e0}, 0.40, 0.75, 3}, // white
    {{0x7898ff, 0xe0d0ff}, 0.22, 0.42, 8}, // far dust
};
// clang-format on

void paintStar(Canvas& canvas, Vec centre, Colour colour, double brightness) {
    const double spikes = smoothStep(0.6, 1, brightness);
    const Shader light = [&](Vec point) {
        const Vec off = point - centre;
        const double core = bell(length(off), 0.45 + 0.65 * brightness);
        const double cross = bell(off.x, 0.35) * bell(off.y, 4) + bell(off.y, 0.35) * bell(off.x, 4);
        const double haze = 0.3 * brightness * bell(length(off), 0.5 + 3.4 * brightness);
        return mix(colour, WHITE, core * brightness)
            .faded((0.4 + 0.9 * brightness) * core + 0.5 * spikes * cross + haze);
    };
    canvas.shade(Bounds{centre, centre}.grown(9), light, Blend::Add);
}

void paintTile(Canvas& canvas, int frame) {
    const StarKind& kind = KINDS[(frame - 1) / COLUMNS];
    for (int star = 0; star <= kind.companions; ++star) {
        const auto luck = [&](int trait) { return hash(frame, star, trait, 1); };
        // Squared, so that the bright ones are rare.
        const double brightness = star == 0 ? mix(kind.faintest, kind.brightest, luck(0) * luck(0)) : 0.28 * luck(0);
        const double room = HALF_TILE - 2 - 8 * brightness;
        paintStar(canvas, {mix(-room, room, luck(1)), mix(-room, room, luck(2))}, spectrum(kind.colours, luck(3)),
                  brightness);
    }
}

} // namespace

Picture starTiles() {
    return tileSheet("starsBg", COLUMNS, std::size(KINDS), paintTile);
}

} // namespace art
