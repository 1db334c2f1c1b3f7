// Turns the fingers on one gun into shots and shields: a tap fires once, a hold repeats, a vertical swipe shields.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Fleet/shield.h"

#include <map>

namespace kelbrin::vorthane {

class GunGestures {
public:
    GunGestures(StageContext& context, Point muzzle, Point shieldPosition);

    void touchBegan(TouchId touch);
    // These two ignore a touch that did not begin here, or that was let go.
    void touchMoved(TouchId touch, double verticalTravel);
    void touchEnded(TouchId touch);
    // Forgets every finger, and the shots that were still to come.
    void letGo();

    bool isHeld() const { return isHeld_; }
    // Null unless one is up.
    Shield* shield() const { return shield_.get(); }

private:
    void fire(TouchId touch);
    void raiseShield();
    void renewShield();
    void restartShieldTimer();
    void dropShield();
    Millis timeBetweenShots() const;

    StageContext& context_;
    Point muzzle_;
    Point shieldPosition_;
    Owner timers_;
    Owner firingTimers_{timers_};
    Timer repeatFireTimer_;
    Timer shieldTimer_;
    std::map<TouchId, bool> hasFiredByTouch_;
    bool isHeld_ = false;
    std::shared_ptr<Shield> shield_;
    // A shield has come down, and the next one takes a new touch.
    bool isShieldSpent_ = false;
    // A finger has been lifted since the shield was raised or renewed, so the next swipe renews it.
    bool isShieldRenewable_ = false;
};

} // namespace kelbrin::vorthane
