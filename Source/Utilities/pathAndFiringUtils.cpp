/*
 * Joins the three sections of a path into one list of curves and one list of firing positions,
 * both in the same order, so that a position's whole part is the index of its curve.
 */
#include "Utilities/pathAndFiringUtils.h"

namespace kelbrin::vorthane::pathAndFiringUtils {

// Moving, moving, waiting, waiting, moving gives 0, 1, 1, 1, 4. Waits before any moving curve get
// 0.
void annotatePathWithStationaryInfo(PathSpecification& curves) {
    std::size_t lastNonStationary = 0;
    for (std::size_t index = 0; index < curves.size(); ++index) {
        if (!curves[index].stationary) {
            lastNonStationary = index;
        }
        curves[index].lastNonStationaryCurveIndex = lastNonStationary;
    }
}

FiringPattern simplifyFiringPositions(const std::vector<FiringList>& firingLists) {
    FiringPattern pattern;
    for (std::size_t index = 0; index < firingLists.size(); ++index) {
        // The lists {0.5}, {} and {0.25} become 0.5 and 2.25; an empty list adds nothing but still
        // takes up its index.
        for (const double fraction : firingLists[index]) {
            pattern.push_back(static_cast<double>(index) + fraction);
        }
    }
    return pattern;
}

SimplifiedSections simplifySections(const PathSections& sections, std::size_t repeats) {
    const auto& [leadIn, loop, exit] = sections;
    SimplifiedSections simplified{
        appendSections(leadIn.curves, loop.curves, exit.curves, repeats),
        simplifyFiringPositions(appendSections(leadIn.firingLists, loop.firingLists, exit.firingLists, repeats)),
    };
    // Only after joining, since the indices count along the whole path and each repeat of the loop
    // needs its own.
    annotatePathWithStationaryInfo(simplified.pathSpecification);
    return simplified;
}

} // namespace kelbrin::vorthane::pathAndFiringUtils
