// A numbered set of path shapes, from which a formation object picks one by its properties.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/path.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kelbrin::vorthane {

// What a formation object says about its path.
struct PathChoice {
    int variant = 1;
    std::optional<int> repeats;
    std::optional<int> firingVariant;
    std::optional<FiringToggles> firingToggles; // hold over the firing variant
};

// The variants from `first` to `last` share a shape, which is given the variant's index within the group, from 0.
struct VariantGroup {
    int first;
    int last;
    PathSections (*shape)(int index);
};

// A built-in set of toggles: for each pattern, the places in the cycle that fire, from 1.
struct FiringVariant {
    std::size_t cycle;
    std::vector<std::vector<std::size_t>> places;
};

struct PathTable {
    static constexpr int DEFAULT_REPEATS = 5;
    // Hours of looping: more is a slip of the designer's, and would only eat memory.
    static constexpr int MAXIMUM_REPEATS = 9999;

    std::vector<VariantGroup> groups;
    // How many guns fire from the shape's firing positions, each by its own toggles.
    std::size_t numberOfFiringPatterns = 0;
    // Without any, and without toggles, every position fires.
    std::vector<FiringVariant> firingVariants;
    // Added to a number of repeats that is given, but not to the default.
    int extraRepeats = 0;

    int numberOfVariants() const { return groups.back().last; }

    // Both throw MapFault for a choice that the table does not offer.
    SimplifiedSections layOut(const PathChoice& choice) const;
    Path create(const PathChoice& choice) const;
};

} // namespace kelbrin::vorthane
