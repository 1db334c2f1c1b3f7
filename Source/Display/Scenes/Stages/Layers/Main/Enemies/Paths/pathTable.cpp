/*
 * Resolves a formation's choice into a path ready to be walked. create() has layOut() pick the
 * shape and flatten its repeats, then copies the resulting positions for each firing pattern and
 * adds the toggles from chooseToggles(). Toggles given directly win over a firing variant, whose
 * number then goes unchecked.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/pathTable.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/checkedProperty.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelbrin::vorthane {
namespace {

FiringToggles togglesOf(const FiringVariant& firingVariant) {
    FiringToggles toggles;
    for (const auto& places : firingVariant.places) {
        auto& cycle = toggles.emplace_back(firingVariant.cycle, false);
        for (const std::size_t place : places) {
            // Places count from 1 and must not exceed the cycle: {1, 4} in a cycle of 5 becomes
            // on, off, off, on, off.
            cycle[place - 1] = true;
        }
    }
    return toggles;
}

FiringToggles chooseToggles(const PathTable& table, const PathChoice& choice) {
    const std::size_t patterns = table.numberOfFiringPatterns;
    if (choice.firingToggles) {
        const FiringToggles& toggles = *choice.firingToggles;
        const auto firstEmpty = std::ranges::find_if(toggles, [](const auto& cycle) { return cycle.empty(); });
        // One test covers two cases. If no group is empty, the search stops at the end, and the
        // distance is the number of groups. For two patterns, a single group and an empty second
        // group both give 1 and are refused; an empty third group does no harm.
        if (static_cast<std::size_t>(firstEmpty - toggles.begin()) < patterns) {
            throw MapFault(fmt::format("The firing toggles (f) need {} non-empty group(s).", patterns));
        }
        return toggles;
    }
    if (table.firingVariants.empty()) {
        return FiringToggles(patterns, {true});
    }
    const int offered = static_cast<int>(table.firingVariants.size());
    const int number = checkedProperty("The firing variant (fv)", choice.firingVariant.value_or(1), 1, offered);
    return togglesOf(table.firingVariants[number - 1]);
}

} // namespace

SimplifiedSections PathTable::layOut(const PathChoice& choice) const {
    const int variant = checkedProperty("The path variant (p)", choice.variant, 1, numberOfVariants());
    // Finds the first group whose `last` is not below the variant, so groups must be in ascending
    // order without gaps. In paths15, variant 27 falls in the group from 26 to 33 and gets index
    // 1. The check above guarantees that a group is found.
    const auto group = std::ranges::lower_bound(groups, variant, {}, &VariantGroup::last);
    const int repeats =
        choice.repeats
            ? checkedProperty("The number of repeats (r)", *choice.repeats, 0, MAXIMUM_REPEATS) + extraRepeats
            : DEFAULT_REPEATS;
    return pathAndFiringUtils::simplifySections(group->shape(variant - group->first), repeats);
}

Path PathTable::create(const PathChoice& choice) const {
    const auto [pathSpecification, firingPattern] = layOut(choice);
    return Path(pathSpecification, std::vector(numberOfFiringPatterns, firingPattern), chooseToggles(*this, choice));
}

} // namespace kelbrin::vorthane
