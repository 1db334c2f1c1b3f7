/*
 * Each frame moves the layer's group down while the objects keep their places inside it, so both
 * range tests turn a screen position into a group position by taking off the group's y. Two
 * indices go round the objects as a ring, one activating and one looping, and isActive_ tells each
 * where to stop. The objects must be ordered by falling yActivate, and there must be at least one,
 * since index 0 is read unchecked. The power level listener and the warp timer both write
 * speedFactor_.
 */
#include "Display/Scenes/Stages/Layers/Parallax/parallaxConveyerBelt.h"

#include "Specifications/events.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis WARP_STEP = 100ms;

} // namespace

ParallaxConveyerBelt::ParallaxConveyerBelt(Owner& parent, const PowerUpSystem& powerUpSystem, TiledLayer layer,
                                           TiledFormation formation)
    : owner_(parent), powerUpSystem_(powerUpSystem), layer_(std::move(layer)), objects_(std::move(formation.objects)),
      isActive_(objects_.size(),
                layer_.details.activateAllInitially.value_or(layer_.settings().DEFAULT_ACTIVATE_ALL_INITIALLY)),
      mapHeight_(formation.totalNumberOfTiledRows * layer_.settings().VERTICAL_PIXELS_PER_TILED_ROW),
      rowSpeed_(rowSpeedOf(layer_.settings(), layer_.details)), speedFactor_(powerUpSystem.speedUpFactor()) {
    layer_.displayLayer->alpha = 0;
    // When all start active, they are activated here, and nextToActivate_ waits at object 0 until
    // that one has been looped.
    onEveryActiveObject(&GameObject::activate);
}

void ParallaxConveyerBelt::activate() {
    layer_.displayLayer->moveTo({0, 0});
    layer_.gameLoop.systemFrameEventListeners.add(*this);
    // A warp may have begun before the belt was activated; its factor stays in force.
    if (!warpStep_.isPending()) {
        speedFactor_ = powerUpSystem_.speedUpFactor();
    }
    if (layer_.settings().CONVEYER_BELT_RESPECTS_POWER_UP_SYSTEM_SPEED_CHANGES) {
        owner_.listen<PowerLevelChange>(
            [this](const PowerLevelChange& change) { speedFactor_ = change.speedUpFactor; });
    }
}

void ParallaxConveyerBelt::deactivate(bool /*fromLoop*/) {
    // activate() listens afresh, so the old listener has to go before the belt can be started
    // again.
    owner_.stopListeningToAll();
    layer_.gameLoop.systemFrameEventListeners.remove(*this);
    for (const auto& object : objects_) {
        object->deactivate(false);
    }
    isActive_.assign(objects_.size(), false);
}

void ParallaxConveyerBelt::onGameLoopEnterFrame() {
    Group& group = *layer_.displayLayer;
    const bool isTopInView = group.y > mapHeight_ - CONTENT_HEIGHT;
    if (isTopInView && !layer_.settings().CONVEYER_BELT_LOOPS) {
        deactivate(false);
        return;
    }
    group.y += TICK.count() * rowSpeed_ * speedFactor_;
    activateObjectsInRange();
    loopObjectsPassed();
}

void ParallaxConveyerBelt::pause() {
    onEveryActiveObject(&GameObject::pause);
}

void ParallaxConveyerBelt::resume() {
    onEveryActiveObject(&GameObject::resume);
}

void ParallaxConveyerBelt::show() {
    layer_.displayLayer->alpha = 1;
}

void ParallaxConveyerBelt::hide() {
    layer_.displayLayer->alpha = 0;
}

void ParallaxConveyerBelt::fadeIn(Millis duration) {
    owner_.tween(layer_.displayLayer, {.time = duration, .alpha = 1});
}

void ParallaxConveyerBelt::fadeOut(Millis duration) {
    owner_.tween(layer_.displayLayer, {.time = duration, .alpha = 0});
}

void ParallaxConveyerBelt::turnWarpOnInDuration(Millis duration, std::optional<double> startingFactor,
                                                double finalFactor, std::optional<Millis> fadeOutDuration) {
    startWarp({duration, startingFactor.value_or(powerUpSystem_.speedUpFactor()), finalFactor, easing::inQuad,
               fadeOutDuration});
}

void ParallaxConveyerBelt::turnWarpOffInDuration(Millis duration, double startingFactor,
                                                 std::optional<double> finalFactor) {
    startWarp({duration, startingFactor, finalFactor.value_or(powerUpSystem_.speedUpFactor()), easing::outQuad});
}

void ParallaxConveyerBelt::startWarp(const Warp& warp) {
    // Two warp timers at once would both write speedFactor_.
    warpStep_.cancel();
    // Ends here without a timer, since stepWarp() divides by the duration.
    if (warp.duration <= 0ms) {
        speedFactor_ = warp.finalFactor;
        return;
    }
    speedFactor_ = warp.startingFactor;
    warpStep_ = owner_.every(WARP_STEP, [this, warp, start = owner_.now()] { stepWarp(warp, owner_.now() - start); });
}

// The warp is taken by value because cancel() may drop the callback that holds the captured one,
// and its fields are still read after that.
void ParallaxConveyerBelt::stepWarp(Warp warp, Millis elapsed) {
    if (hasReached(warp.duration, elapsed)) {
        // Halfway through a warp from 1 to 5, inQuad gives 0.25 and so a factor of 2.
        speedFactor_ = std::lerp(warp.startingFactor, warp.finalFactor, warp.easing(elapsed / warp.duration));
        return;
    }
    warpStep_.cancel();
    speedFactor_ = warp.finalFactor;
    if (warp.fadeOutDuration) {
        fadeOut(*warp.fadeOutDuration);
    }
}

void ParallaxConveyerBelt::activateObjectsInRange() {
    // If Y_ACTIVATE were -100 and the group's y 300, the threshold would be -400: an object at
    // -380 stands at -80 on the screen and is activated.
    const double threshold = layer_.settings().Y_ACTIVATE - layer_.displayLayer->y;
    while (!isActive_[nextToActivate_] && objects_[nextToActivate_]->yActivate >= threshold) {
        objects_[nextToActivate_]->activate();
        isActive_[nextToActivate_] = true;
        nextToActivate_ = (nextToActivate_ + 1) % objects_.size();
    }
}

void ParallaxConveyerBelt::loopObjectsPassed() {
    const double threshold = layer_.settings().Y_DEACTIVATE - layer_.displayLayer->y;
    while (isActive_[nextToLoop_] && objects_[nextToLoop_]->yActivate >= threshold) {
        // Moving up by a whole map keeps the ring in order: with a height of 1200, objects at 400,
        // 0 and -400 become -800, 0 and -400, so the first is now the last to be reached.
        objects_[nextToLoop_]->loop(mapHeight_);
        isActive_[nextToLoop_] = false;
        nextToLoop_ = (nextToLoop_ + 1) % objects_.size();
    }
}

void ParallaxConveyerBelt::onEveryActiveObject(void (GameObject::*operation)()) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (isActive_[i]) {
            (*objects_[i].*operation)();
        }
    }
}

} // namespace kelbrin::vorthane
