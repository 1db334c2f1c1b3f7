// Picks between the Turbo, Hyper and Ultra variants of something. Level 0 takes Turbo's.
#pragma once

#include "Platform/Time/owner.h"
#include "Specifications/events.h"
#include "Specifications/powerLevel.h"
#include "Utilities/spriteUtils.h"

#include <algorithm>

namespace kelbrin::vorthane {

constexpr std::size_t variantOfLevel(int powerLevel) {
    return static_cast<std::size_t>(std::max(powerLevel, POWER_LEVEL_TURBO) - POWER_LEVEL_TURBO);
}

template <class T>
constexpr T byPowerLevel(int powerLevel, T turbo, T hyper, T ultra) {
    const T variants[] = {turbo, hyper, ultra};
    return variants[variantOfLevel(powerLevel)];
}

// A sprite that stands still goes on standing still, so that a change of level sets nothing moving in a paused stage.
inline void showLookOfLevel(Sprite& sprite, const AnimatedSpriteSpecification& variants, int powerLevel) {
    const bool wasPlaying = sprite.isPlaying();
    sprite.setSequence(variants.animationNames[variantOfLevel(powerLevel)]);
    if (wasPlaying) {
        sprite.play();
    }
}

// Plays the variant of `powerLevel`, and follows every change for as long as `owner` and `variants` live. It takes the
// Owner's one listener to PowerLevelChange.
inline void playLookOfEveryLevel(Owner& owner, const Handle<Sprite>& sprite,
                                 const AnimatedSpriteSpecification& variants, int powerLevel) {
    showLookOfLevel(*sprite, variants, powerLevel);
    sprite->play();
    owner.listen<PowerLevelChange>(
        [sprite, &variants](const PowerLevelChange& change) { showLookOfLevel(*sprite, variants, change.powerLevel); });
}

} // namespace kelbrin::vorthane
