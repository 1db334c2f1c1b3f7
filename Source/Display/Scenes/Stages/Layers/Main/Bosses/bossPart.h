// A piece of a boss that fleet bullets can hit.
#pragma once

#include "Platform/Display/sprite.h"
#include "Platform/Time/owner.h"

namespace kelbrin::vorthane {

// One part's, or the pool that a group of parts shares. They may fall below 0.
struct HitPoints {
    double remaining = 0;
    // At or below this a hit flashes red.
    double criticalLevel = 0;

    bool isSpent() const { return remaining <= 0; }
    bool isCritical() const { return remaining <= criticalLevel; }
};

// The pool of two parts that stand and fall together.
constexpr HitPoints groupHitPoints(HitPoints a, HitPoints b) {
    return {a.remaining + b.remaining, a.criticalLevel + b.criticalLevel};
}

// Hit points of which the last third is critical.
constexpr HitPoints criticalAtOneThird(double hitPoints) {
    return {hitPoints, hitPoints / 3};
}

class BossPart {
public:
    BossPart(Owner& bossTimers, Handle<Sprite> partSprite, HitPoints& pool)
        : sprite(std::move(partSprite)), hitPoints(pool), flashes_(bossTimers) {}

    // Lights the part a moment after a hit, and puts it out a moment later.
    void flashSprite();

    // Tests false once the part has fallen.
    const Handle<Sprite> sprite;
    HitPoints& hitPoints;

private:
    void toggleLight();

    bool isWhite_ = false;
    Owner flashes_;
};

} // namespace kelbrin::vorthane
