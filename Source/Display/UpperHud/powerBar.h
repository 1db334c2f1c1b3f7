// The energy strip along the top edge: one screen-wide segment for each power level, slid along by the balance.
#pragma once

#include "Audio/sounds.h"
#include "Platform/Time/owner.h"
#include "Specifications/events.h"
#include "Systems/powerUpSystem.h"
#include "Utilities/spriteUtils.h"

namespace kelbrin::vorthane {

class PowerBar {
public:
    PowerBar(Owner& parent, SpriteUtils& spriteUtils, Sounds& sounds, const PowerUpSystem& powerUpSystem);

    void activate(Group& layer, const Rect& visibleArea);
    void deactivate();
    void pause();
    void resume();

    // Whether a change of level is heard.
    void mute() { isMuted_ = true; }
    void unmute() { isMuted_ = false; }

private:
    double xOfBalance(double balance) const;
    void slide(const PowerUpSystemBalanceUpdate& update);
    void announce(const PowerLevelChange& change);

    Owner owner_;
    SpriteUtils& spriteUtils_;
    Sounds& sounds_;
    const PowerUpSystem& powerUpSystem_;
    Handle<Group> strip_;
    std::vector<Handle<Sprite>> segments_;
    double segmentWidth_ = 0;
    Tween slide_;
    bool isMuted_ = false;
};

} // namespace kelbrin::vorthane
