/*
 * Runs the shots and the shield of one gun as timers that cut each other off. A touch arms a first
 * shot, and each shot arms the next while the gun is held. A long enough vertical move raises the
 * shield and cancels the waiting shots; a shot, in turn, brings the shield down. Whether a touch
 * has fired is kept for each finger, but the other flags are shared by all fingers on the gun.
 */
#include "Display/Scenes/Stages/Layers/Main/Fleet/gunGestures.h"

#include "Display/Scenes/Stages/Layers/Main/Fleet/fleetBullet.h"
#include "Display/Scenes/Stages/powerLevelLooks.h"

namespace kelbrin::vorthane {

GunGestures::GunGestures(StageContext& context, Point muzzle, Point shieldPosition)
    : context_(context), muzzle_(muzzle), shieldPosition_(shieldPosition),
      timers_(context.gameLoop.timerNonFrameEventListeners) {}

void GunGestures::touchBegan(TouchId touch) {
    hasFiredByTouch_[touch] = false;
    isHeld_ = true;
    isShieldSpent_ = false;
    repeatFireTimer_.cancel();
    // The first shot waits to see whether the touch becomes a swipe.
    firingTimers_.after(context_.gameConstants.GUN_GESTURE_IDENTIFICATION_TIME, [this, touch] { fire(touch); });
}

void GunGestures::touchMoved(TouchId touch, double verticalTravel) {
    const auto hasFired = hasFiredByTouch_.find(touch);
    if (hasFired == hasFiredByTouch_.end()) {
        return;
    }
    // When one of two fingers is lifted the flag is cleared; a move of the other sets it again.
    isHeld_ = true;
    const bool mayShield =
        !isShieldSpent_ && (ALLOW_SHIELDING_WITHOUT_LIFTING_FINGER_AFTER_FIRING || !hasFired->second);
    if (!mayShield || std::abs(verticalTravel) < context_.gameConstants.MINIMUM_ABSOLUTE_DISTANCE_FOR_SHIELD_GESTURE) {
        return;
    }
    // The finger that raised the shield may go on sending moves beyond the limit. They must not
    // renew it, or it could be kept up without end.
    if (!shield_) {
        raiseShield();
    } else if (isShieldRenewable_) {
        renewShield();
    }
}

// The first shot stays armed: that is what makes a tap fire.
void GunGestures::touchEnded(TouchId touch) {
    if (hasFiredByTouch_.erase(touch) > 0) {
        repeatFireTimer_.cancel();
        isHeld_ = false;
        isShieldRenewable_ = shield_ != nullptr;
    }
}

void GunGestures::letGo() {
    while (!hasFiredByTouch_.empty()) {
        touchEnded(hasFiredByTouch_.begin()->first);
    }
    // touchEnded() leaves the first shot armed, so it has to be cancelled here.
    firingTimers_.cancelTimers();
}

void GunGestures::fire(TouchId touch) {
    // After a tap the finger is already forgotten when its shot comes. Writing by key would enter
    // it again.
    if (const auto hasFired = hasFiredByTouch_.find(touch); hasFired != hasFiredByTouch_.end()) {
        hasFired->second = true;
    }
    // A new touch that does not swipe ends up here with the shield still up.
    if (shield_) {
        dropShield();
    }
    std::make_shared<FleetBullet>(context_, muzzle_)->activate();
    if (isHeld_) {
        repeatFireTimer_.cancel();
        repeatFireTimer_ = firingTimers_.after(timeBetweenShots(), [this, touch] {
            firingTimers_.cancelTimers();
            fire(touch);
        });
    }
}

void GunGestures::raiseShield() {
    shield_ = std::make_shared<Shield>(context_, shieldPosition_);
    shield_->activate();
    restartShieldTimer();
}

void GunGestures::renewShield() {
    shield_->playSoundEffect();
    restartShieldTimer();
}

// A touch that shields fires no more.
void GunGestures::restartShieldTimer() {
    firingTimers_.cancelTimers();
    isShieldRenewable_ = false;
    shieldTimer_.cancel();
    // The time is fixed by the power level at this moment; a later change of level does not move
    // the end.
    shieldTimer_ = timers_.after(shield_->ttl(), [this] { dropShield(); });
}

void GunGestures::dropShield() {
    shield_->deactivate(false);
    shield_.reset();
    // If a shot brought the shield down, the timer would otherwise call this again with no shield
    // left.
    shieldTimer_.cancel();
    isShieldSpent_ = true;
    isShieldRenewable_ = false;
}

Millis GunGestures::timeBetweenShots() const {
    const GameConstants& constants = context_.gameConstants;
    return byPowerLevel(context_.powerUpSystem.powerLevel(), constants.TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_TURBO,
                        constants.TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_HYPER,
                        constants.TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_ULTRA);
}

} // namespace kelbrin::vorthane
