// Noise for natural things: fractal and cellular, in space and on tiles that must join.
#pragma once

#include "Toolkit/geometry.h"

namespace art {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vec3 operator+(const Vec3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(const Vec3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr double dot(const Vec3& other) const { return x * other.x + y * other.y + z * other.z; }
    double length() const { return std::sqrt(dot(*this)); }
};

// About -1 to 1, with features one unit apart.
double noise(Vec3 at, int seed);
double fractalNoise(Vec3 at, int seed, int octaves);

// `at`, pushed about by up to `reach`: turns regular patterns into swirls.
Vec3 swirled(Vec3 at, int seed, double frequency, double reach);

// Where a point lies among scattered sites, one to each unit cell.
struct Cell {
    double nearest = 0; // distance to the nearest site
    double border = 0;  // how much further the second nearest is: 0 along the cracks between cells
    double lot = 0;     // the nearest site's own number, 0 to 1
    Vec3 offset;        // from that site to the point
};
Cell cellAt(Vec3 at, int seed);

// Noise over a tile (both ways from 0 to 1). Tiles of one seed agree along all their edges, whatever their variant,
// and differ inside.
struct TileNoise {
    int seed = 0;
    int variant = 0;

    double fractal(Vec at, int featuresAcross, int octaves) const;
    Cell cell(Vec at, int cellsAcross) const;
};

} // namespace art
