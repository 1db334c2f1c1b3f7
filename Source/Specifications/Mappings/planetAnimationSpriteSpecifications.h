// The names that a map of planet animations may use; each is a sequence of their sheet.
#pragma once

#include "Utilities/spriteUtils.h"

#include <algorithm>

namespace kelbrin::vorthane::planetAnimationSpriteSpecifications {

inline constexpr std::string_view IS_NOT_CLOUD[] = {
    "fireSparkleStraight",  "fireSparkleCurve",  "fireSparkleBig",  "fireSparkleSpot",
    "waterSparkleStraight", "waterSparkleCurve", "waterSparkleBig", "waterSparkleSpot",
};

inline constexpr std::string_view CLOUDS[] = {
    "cloudBlack1", "cloudBlack2", "cloudBlack3", "cloudWhite1", "cloudWhite2", "cloudWhite3",
};

inline bool isNotCloud(std::string_view name) {
    return std::ranges::count(IS_NOT_CLOUD, name) > 0;
}

inline std::optional<AnimatedSpriteSpecification> find(std::string_view name) {
    if (isNotCloud(name) || std::ranges::count(CLOUDS, name) > 0) {
        return createAnimatedSpriteSpecification(Sheet::PlanetAnimations, {name});
    }
    return std::nullopt;
}

} // namespace kelbrin::vorthane::planetAnimationSpriteSpecifications
