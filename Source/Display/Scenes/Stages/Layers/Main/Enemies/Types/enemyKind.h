// The columns that the tables of all enemy families share.
#pragma once

#include "Audio/soundEffect.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/paths.h"
#include "Specifications/explosionKind.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kelbrin::vorthane {

// Of enemies and of their shots: slow, medium, fast.
inline constexpr int SPEED_CATEGORIES = 3;

struct EnemyKind {
    std::string_view tiledName;
    std::string_view className; // the name of its sprite
    const PathTable& paths;
    double hitPoints;
    double contributionToScore;
    double damage; // of its crash, or of each of its shots
    std::array<double, SPEED_CATEGORIES> speedAlternatives;
    ExplosionKind destroyedExplosion;
    SoundEffect explosionSound;
};

// The animation of a kind that may face the other way on some of its paths.
struct Looks {
    using Variants = std::array<int, 4>;

    std::string_view usual;
    std::string_view turned = {};
    Variants turnedOn = {};

    std::string_view onVariant(int variant) const { return std::ranges::count(turnedOn, variant) > 0 ? turned : usual; }
};

inline constexpr Looks::Variants ODD_VARIANTS{1, 3, 5, 7};

} // namespace kelbrin::vorthane
