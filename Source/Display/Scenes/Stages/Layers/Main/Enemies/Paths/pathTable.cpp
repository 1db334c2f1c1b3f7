#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/pathTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace kelbrin::vorthane {
namespace {

int checked(std::string_view what, int value, int least, int most) {
    if (value < least || value > most) {
        throw std::invalid_argument(fmt::format("{} is {}, but must be from {} to {}", what, value, least, most));
    }
    return value;
}

FiringToggles togglesOf(const FiringVariant& firingVariant) {
    FiringToggles toggles;
    for (const auto& places : firingVariant.places) {
        auto& cycle = toggles.emplace_back(firingVariant.cycle, false);
        for (const std::size_t place : places) {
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
        if (static_cast<std::size_t>(firstEmpty - toggles.begin()) < patterns) {
            throw std::invalid_argument(fmt::format("the firing toggles (f) need {} non-empty group(s)", patterns));
        }
        return toggles;
    }
    if (table.firingVariants.empty()) {
        return FiringToggles(patterns, {true});
    }
    const int offered = static_cast<int>(table.firingVariants.size());
    const int number = checked("the firing variant (fv)", choice.firingVariant.value_or(1), 1, offered);
    return togglesOf(table.firingVariants[number - 1]);
}

} // namespace

SimplifiedSections PathTable::layOut(const PathChoice& choice) const {
    const int variant = checked("the path variant (p)", choice.variant, 1, numberOfVariants());
    const auto group = std::ranges::lower_bound(groups, variant, {}, &VariantGroup::last);
    const int repeats = choice.repeats
                            ? checked("the number of repeats (r)", *choice.repeats, 0, MAXIMUM_REPEATS) + extraRepeats
                            : DEFAULT_REPEATS;
    return pathAndFiringUtils::simplifySections(group->shape(variant - group->first), repeats);
}

Path PathTable::create(const PathChoice& choice) const {
    const auto [pathSpecification, firingPattern] = layOut(choice);
    return Path(pathSpecification, std::vector(numberOfFiringPatterns, firingPattern), chooseToggles(*this, choice));
}

} // namespace kelbrin::vorthane
