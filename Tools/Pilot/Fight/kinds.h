// What a practised player knows of the things in a stage, by the look of them.
#pragma once

#include "Platform/Base/geometry.h"

#include <string_view>

namespace kelbrin::vorthane {
struct PathTable;
}

namespace kelbrin::vorthane::pilot {

enum class Role {
    // Hurts when it reaches the guns, and no shield stops it: rammers, mines and missiles.
    Rammer,
    // Falls to a few shots, and fires until it does.
    Gunship,
    // Takes a long burst and stops every bullet: barriers and the parts of bosses.
    Bulk,
    HostileShot,
    Pod,
    Bullet,
    // Shows where a bullet has wounded something.
    Spark,
};

struct Kind {
    // The name of its animation; a final "*" stands for any ending.
    std::string_view look;
    Role role;
    // Of what can be hit.
    Size size;
    // Hit points, or the damage of a bullet or a spark.
    int strength = 0;
    // Of a hit on it, when nothing presses. A pod is worth 1.
    double worth = 0;
    // The shapes that it may fly, if they are few enough to learn.
    const PathTable* paths = nullptr;
};

// Null for what does not matter in a fight.
const Kind* kindThatLooksLike(std::string_view animation);

} // namespace kelbrin::vorthane::pilot
