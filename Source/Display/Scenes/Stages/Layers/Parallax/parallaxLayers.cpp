/*
 * Picks the layers the profile allows, then takes their formations through addBelt(), which must
 * be given an index found in layers(). Star and mist belts are activated one after another in
 * booked time slots; planet belts stay hidden and still until showPlanets(). The warp calls tell
 * the two sorts apart by index.
 */
#include "Display/Scenes/Stages/Layers/Parallax/parallaxLayers.h"

namespace kelbrin::vorthane {
namespace {

constexpr int FIRST_PLANET_LAYER = 5;
// A belt makes a screenful of tiles in its first frame, so no two start together.
constexpr Millis ACTIVATION_SLOT_SPACING = 400ms;
constexpr Millis LATE_LAYER_FADE_IN = 400ms;
constexpr double WIN_WARP_FACTOR = 2 * SPEED_UP_FACTOR_WARP;

constexpr bool holdsPlanets(int tiledLayerIndex) {
    return tiledLayerIndex >= FIRST_PLANET_LAYER;
}

} // namespace

ParallaxLayers::ParallaxLayers(StageContext& context, Group& group, const FormationSlots& slots)
    : context_(context), owner_(context.owner), activationSlot_(owner_.now()) {
    for (int index = 1; index < MAIN_TILED_LAYER_INDEX; ++index) {
        // Layers count from 1 and slots from 0. Planets need the high profile, the others at least
        // the medium one.
        const int lowestProfile = holdsPlanets(index) ? PROFILE_HIGH : PROFILE_MEDIUM;
        if (slots[index - 1] && context.globals.PROFILE_ID_LAYERS >= lowestProfile) {
            layers_.emplace(index, TiledLayer{index, *slots[index - 1], group.addGroup(), context.gameLoop});
        }
    }
}

void ParallaxLayers::addBelt(int tiledLayerIndex, TiledFormation formation) {
    const auto belt = std::make_shared<ParallaxConveyerBelt>(owner_, context_.powerUpSystem,
                                                             layers_.at(tiledLayerIndex), std::move(formation));
    belts_[tiledLayerIndex] = belt;
    if (!holdsPlanets(tiledLayerIndex)) {
        bookActivation(belt);
    }
}

void ParallaxLayers::leaveWarp(Millis time) {
    hasDescentBegun_ = true;
    for (const auto& [index, belt] : belts_) {
        if (!holdsPlanets(index)) {
            belt->show();
            // A belt still waiting for its slot warps too, and its later activate() keeps the
            // warp's factor if the warp is still running.
            belt->turnWarpOffInDuration(time);
        }
    }
}

void ParallaxLayers::showPlanets() {
    for (const auto& [index, belt] : belts_) {
        if (holdsPlanets(index)) {
            belt->activate();
            belt->show();
        }
    }
}

void ParallaxLayers::warpAway(Millis time, Millis fadeOutDuration) {
    for (const auto& [index, belt] : belts_) {
        if (holdsPlanets(index)) {
            belt->hide();
        } else {
            belt->turnWarpOnInDuration(time, std::nullopt, WIN_WARP_FACTOR, fadeOutDuration);
        }
    }
}

void ParallaxLayers::pause() {
    for (const auto& [index, belt] : belts_) {
        belt->pause();
    }
}

void ParallaxLayers::resume() {
    for (const auto& [index, belt] : belts_) {
        belt->resume();
    }
}

void ParallaxLayers::deactivate() {
    for (const auto& [index, belt] : belts_) {
        belt->deactivate(false);
    }
}

void ParallaxLayers::bookActivation(const std::shared_ptr<ParallaxConveyerBelt>& belt) {
    const auto activate = [this, belt] {
        belt->activate();
        activationSlot_ = owner_.now();
        // The descent does not wait for a slot, and a whole bank of mist must not appear from one frame to the next.
        if (hasDescentBegun_) {
            // leaveWarp() may already have set this belt's alpha to 1, so it goes back to 0 for
            // the fade to start from.
            belt->hide();
            belt->fadeIn(LATE_LAYER_FADE_IN);
        }
    };
    // Three belts added at time 1000, with the slot also at 1000, get 1400, 1800 and 2200. If the
    // new slot has already passed, the belt starts at once and the slot moves up to now.
    activationSlot_ += ACTIVATION_SLOT_SPACING;
    if (hasReached(owner_.now(), activationSlot_)) {
        activate();
    } else {
        owner_.after(activationSlot_ - owner_.now(), activate);
    }
}

} // namespace kelbrin::vorthane
