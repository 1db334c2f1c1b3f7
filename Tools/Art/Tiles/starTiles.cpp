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
    double faintest;     // Brightness of the tile's main star, 0 to 1.
    double brightest;
    int companions;
};

// clang-format off
constexpr StarKind KINDS[] = {
    {{0x5c8cff, 0x8cd0ff}, 0.35, 0.85, 2}, // blue
    {{0xffc060, 0xffe8a0}, 0.35, 0.80, 2}, // yellow
    {{0xff80c0, 0xd898ff}, 0.35, 0.80, 2}, // pink
    {{0x80c0ff, 0xffc890}, 0.25, 0.45, 3}, // small and mixed
    {{0xb0c4ff, 0xfff0e0}, 0.25, 0.50, 2}, // white
    {{0xa8c0ff, 0xffe8d0}, 0.40, 0.95, 1}, // white, the brightest
    {{0xc0c8ff, 0xffe0e8}, 0.30, 0.60, 2}, // white
    {{0x8098e8, 0xd0c8e8}, 0.15, 0.32, 5}, // far dust
};
// clang-format on

void paintStar(Canvas& canvas, Vec centre, Colour colour, double brightness) {
    const double spikes = smoothStep(0.6, 1, brightness);
    const Shader light = [&](Vec point) {
        const Vec off = point - centre;
        const double core = bell(length(off), 0.45 + 0.65 * brightness);
        const double cross = bell(off.x, 0.35) * bell(off.y, 4) + bell(off.y, 0.35) * bell(off.x, 4);
        const double haze = 0.2 * brightness * bell(length(off), 3.5 * brightness);
        return mix(colour, WHITE, core * brightness)
            .faded((0.3 + 0.8 * brightness) * core + 0.5 * spikes * cross + haze);
    };
    canvas.shade(Bounds{centre, centre}.grown(9), light, Blend::Add);
}

void paintTile(Canvas& canvas, int frame) {
    const StarKind& kind = KINDS[(frame - 1) / COLUMNS];
    for (int star = 0; star <= kind.companions; ++star) {
        const auto luck = [&](int trait) { return hash(frame, star, trait); };
        // Squared, so that the bright ones are rare.
        const double brightness = star == 0 ? mix(kind.faintest, kind.brightest, luck(0) * luck(0)) : 0.22 * luck(0);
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
