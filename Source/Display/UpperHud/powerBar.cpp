/*
 * Slides a strip of four segments sideways so that the one for the current balance fills the
 * visible width. activate builds the strip where the balance already stands; after that, balance
 * updates move it and level changes just play a sound. Segment positions and xOfBalance have to
 * agree, as both count in segment widths.
 */
#include "Display/UpperHud/powerBar.h"

namespace kelbrin::vorthane {
namespace {

// By power level.
constexpr const char* SEGMENTS[] = {"energyDead", "energyTurbo", "energyHyper", "energyUltra"};

} // namespace

PowerBar::PowerBar(Owner& parent, SpriteUtils& spriteUtils, Sounds& sounds, const PowerUpSystem& powerUpSystem)
    : owner_(parent), spriteUtils_(spriteUtils), sounds_(sounds), powerUpSystem_(powerUpSystem) {}

// Higher levels lie further left, so a rising balance draws the next colour in from that side.
void PowerBar::activate(Group& layer, const Rect& visibleArea) {
    segmentWidth_ = visibleArea.width;
    strip_ = layer.addGroup();
    strip_->moveTo({xOfBalance(powerUpSystem_.balance()), visibleArea.top});
    for (const char* const animationName : SEGMENTS) {
        const auto segment = spriteUtils_.createAnimatedSpriteObject(*strip_, {Sheet::TheFleet, {animationName}});
        // segments_ has to be empty at the start, since its size serves as the index. At a width
        // of 300 the segments sit at -150, -450, -750 and -1050, and a balance of 1 moves the
        // strip to 450, which brings the second one to 0.
        segment->x = -segmentWidth_ * (static_cast<double>(segments_.size()) + 0.5);
        segment->xScale = segmentWidth_ / CONTENT_WIDTH;
        segments_.push_back(segment);
    }
    resume();
    owner_.listen<PowerUpSystemBalanceUpdate>([this](const PowerUpSystemBalanceUpdate& update) { slide(update); });
    owner_.listen<PowerLevelChange>([this](const PowerLevelChange& change) { announce(change); });
}

void PowerBar::deactivate() {
    owner_.stopListeningToAll();
    segments_.clear();
    strip_.remove();
}

void PowerBar::pause() {
    for (const auto& segment : segments_) {
        segment->pause();
    }
}

void PowerBar::resume() {
    for (const auto& segment : segments_) {
        segment->play();
    }
}

double PowerBar::xOfBalance(double balance) const {
    return segmentWidth_ * (balance + 0.5);
}

void PowerBar::slide(const PowerUpSystemBalanceUpdate& update) {
    // An update may come during a slide, and two tweens must not pull at the strip at once.
    slide_.cancel();
    slide_ = owner_.tween(strip_, {.time = update.transitionTime, .x = xOfBalance(update.balance)});
}

void PowerBar::announce(const PowerLevelChange& change) {
    // An event that repeats the level, such as 2 after 2, makes no sound.
    if (!isMuted_ && change.powerLevel != change.previousPowerLevel) {
        sounds_.play(change.powerLevel > change.previousPowerLevel ? SoundEffect::powerUp : SoundEffect::powerDown);
    }
}

} // namespace kelbrin::vorthane
