// What paths are made of, and how a lead-in, a repeated loop and an exit are joined into one.
#pragma once

#include "Utilities/bezierCurveUtils.h"

#include <cstddef>
#include <vector>

namespace kelbrin::vorthane {

// Where along one curve an enemy may fire: increasing fractions from 0 to 1.
using FiringList = std::vector<double>;

// Where along a whole path an enemy may fire: increasing values of the path's parameter, which runs from i to i + 1
// along the curve of index i.
using FiringPattern = std::vector<double>;

// One cycle of flags for each firing pattern: the k-th position passed fires only if the cycle's k-th flag is set.
using FiringToggles = std::vector<std::vector<bool>>;

struct PathCurve {
    Curve curve;
    // A stationary curve is a wait: the walker stands still for as long as walking it would take.
    bool stationary = false;
    // Where the walker stands meanwhile: at the end of this curve.
    std::size_t lastNonStationaryCurveIndex = 0;
};

using PathSpecification = std::vector<PathCurve>;

// A run of curves, with one firing list for each.
struct PathSection {
    PathSpecification curves;
    std::vector<FiringList> firingLists;
};

struct PathSections {
    PathSection leadIn;
    PathSection loop;
    PathSection exit;
};

struct SimplifiedSections {
    PathSpecification pathSpecification;
    FiringPattern firingPattern;
};

namespace pathAndFiringUtils {

// The lead-in, the loop `repeats` times over, and the exit.
template <typename Item>
std::vector<Item> appendSections(const std::vector<Item>& leadIn, const std::vector<Item>& loop,
                                 const std::vector<Item>& exit, std::size_t repeats) {
    std::vector<Item> items;
    items.reserve(leadIn.size() + loop.size() * repeats + exit.size());
    items.insert(items.end(), leadIn.begin(), leadIn.end());
    for (std::size_t repeat = 0; repeat < repeats; ++repeat) {
        items.insert(items.end(), loop.begin(), loop.end());
    }
    items.insert(items.end(), exit.begin(), exit.end());
    return items;
}

// Sets every curve's lastNonStationaryCurveIndex.
void annotatePathWithStationaryInfo(PathSpecification& curves);

// Turns one firing list for each curve into one pattern for the whole path.
FiringPattern simplifyFiringPositions(const std::vector<FiringList>& firingLists);

SimplifiedSections simplifySections(const PathSections& sections, std::size_t repeats);

} // namespace pathAndFiringUtils
} // namespace kelbrin::vorthane
