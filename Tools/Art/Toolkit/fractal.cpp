#include "Toolkit/fractal.h"

#include <cstdint>
#include <limits>

namespace art {
namespace {

constexpr double OCTAVE_GAIN = 0.52;
// Not quite 2, so that the lattices of successive octaves never line up.
constexpr double OCTAVE_STEP = 2.03;

std::uint32_t hashOf(int seed, int x, int y, int z) {
    const auto bits = [](int value) { return static_cast<std::uint32_t>(value); };
    std::uint32_t hash =
        bits(seed) * 0x9e3779b1U + bits(x) * 0x85ebca77U + bits(y) * 0xc2b2ae3dU + bits(z) * 0x27d4eb2fU;
    hash = (hash ^ hash >> 16) * 0x7feb352dU;
    hash = (hash ^ hash >> 15) * 0x846ca68bU;
    return hash ^ hash >> 16;
}

// Each component from -1 to 1.
Vec3 vectorOf(std::uint32_t hash) {
    constexpr double STEP = 1 / 511.5;
    return {(hash & 1023) * STEP - 1, (hash >> 10 & 1023) * STEP - 1, (hash >> 20 & 1023) * STEP - 1};
}

int floorOf(double value) {
    const int whole = static_cast<int>(value);
    return value < whole ? whole - 1 : whole;
}

// Gradient noise in one plane of a lattice whose points are hashed by `hashAt(x, y)`; `at.z` is the height above it.
double latticePlane(Vec3 at, const auto& hashAt, double easedX, double easedY) {
    const int x = floorOf(at.x);
    const int y = floorOf(at.y);
    const auto slope = [&](int cornerX, int cornerY) {
        return vectorOf(hashAt(cornerX, cornerY)).dot({at.x - cornerX, at.y - cornerY, at.z});
    };
    const double upper = slope(x, y) * (1 - easedX) + slope(x + 1, y) * easedX;
    const double lower = slope(x, y + 1) * (1 - easedX) + slope(x + 1, y + 1) * easedX;
    return 1.8 * (upper * (1 - easedY) + lower * easedY);
}

double easedFraction(double value) {
    const double t = value - floorOf(value);
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Searches the cells around `at`: `layers` of them above and below, and none but its own plane when that is 0.
Cell nearestSites(Vec3 at, int layers, const auto& hashAt) {
    constexpr double SCATTER = 0.42;
    double first = std::numeric_limits<double>::max();
    double second = first;
    Cell cell;
    for (int z = floorOf(at.z) - layers; z <= floorOf(at.z) + layers; ++z) {
        for (int y = floorOf(at.y) - 1; y <= floorOf(at.y) + 1; ++y) {
            for (int x = floorOf(at.x) - 1; x <= floorOf(at.x) + 1; ++x) {
                const std::uint32_t hash = hashAt(x, y, z);
                Vec3 offset = at - Vec3{x + 0.5, y + 0.5, z + 0.5} - vectorOf(hash) * SCATTER;
                offset.z *= layers;
                const double squared = offset.dot(offset);
                if (squared < first) {
                    second = first;
                    first = squared;
                    cell.offset = offset;
                    cell.lot = hash % 997 / 997.0;
                } else if (squared < second) {
                    second = squared;
                }
            }
        }
    }
    cell.nearest = std::sqrt(first);
    cell.border = std::sqrt(second) - cell.nearest;
    return cell;
}

// The first lattice line each way, and the last `sharedAtEnd`, belong to every variant: they shape the edges.
std::uint32_t tileHash(const TileNoise& tile, int x, int y, int across, int sharedAtEnd) {
    x = (x + across) % across;
    y = (y + across) % across;
    const bool shared = x == 0 || y == 0 || x >= across - sharedAtEnd || y >= across - sharedAtEnd;
    return hashOf(tile.seed + across, x, y, shared ? 0 : tile.variant);
}

} // namespace

double noise(Vec3 at, int seed) {
    const double easedX = easedFraction(at.x);
    const double easedY = easedFraction(at.y);
    const double easedZ = easedFraction(at.z);
    const auto plane = [&](int z) {
        return latticePlane(
            {at.x, at.y, at.z - z}, [&](int x, int y) { return hashOf(seed, x, y, z); }, easedX, easedY);
    };
    return plane(floorOf(at.z)) * (1 - easedZ) + plane(floorOf(at.z) + 1) * easedZ;
}

double fractalNoise(Vec3 at, int seed, int octaves) {
    double sum = 0;
    double weight = 0.7;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(at, seed + octave);
        at = at * OCTAVE_STEP + Vec3{0.37, 0.61, 0.19};
        weight *= OCTAVE_GAIN;
    }
    return sum;
}

Vec3 swirled(Vec3 at, int seed, double frequency, double reach) {
    const Vec3 probe = at * frequency;
    return at + Vec3{noise(probe, seed + 101), noise(probe, seed + 202), noise(probe, seed + 303)} * reach;
}

Cell cellAt(Vec3 at, int seed) {
    return nearestSites(at, 1, [seed](int x, int y, int z) { return hashOf(seed, x, y, z); });
}

double TileNoise::fractal(Vec at, int featuresAcross, int octaves) const {
    // Sampled above the lattice's plane: in it, the noise would be 0 at every lattice point and show the grid.
    constexpr double HEIGHT = 0.35;
    double sum = 0;
    double weight = 0.7;
    for (int octave = 0, across = featuresAcross; octave < octaves; ++octave, across *= 2) {
        const Vec3 probe{at.x * across, at.y * across, HEIGHT};
        const auto hashAt = [&](int x, int y) { return tileHash(*this, x, y, across, 0); };
        sum += weight * latticePlane(probe, hashAt, easedFraction(probe.x), easedFraction(probe.y));
        weight *= OCTAVE_GAIN;
    }
    return sum;
}

Cell TileNoise::cell(Vec at, int cellsAcross) const {
    return nearestSites({at.x * cellsAcross, at.y * cellsAcross}, 0,
                        [&](int x, int y, int) { return tileHash(*this, x, y, cellsAcross, 1); });
}

} // namespace art
