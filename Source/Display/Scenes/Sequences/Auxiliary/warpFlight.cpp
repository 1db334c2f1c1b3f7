/*
 * Borrows the fleet and, above the lowest profile, the beams, and carries them from one scene to
 * the next. Two flags hold the fleet in the warp: one is set by the event that the next formations
 * are ready, the other by the caller. Once both are set, leaveWarpWhenReady stops the beams and
 * descendInto brings the fleet down under the stage's names. The sound runs beside this and is
 * faded out on request or on destruction.
 */
#include "Display/Scenes/Sequences/Auxiliary/warpFlight.h"

#include "Audio/sounds.h"
#include "Specifications/events.h"
#include "Systems/powerUpSystem.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis SOUND_FADE_IN = 400ms;
constexpr Millis SOUND_FADE_OUT = 1000ms;

constexpr double Y_FLEET_WAITING = 45;
constexpr Millis FLY_UP_TIME = 1500ms;
constexpr Millis POLL_PERIOD = 100ms;
constexpr Millis DESCENT_TIME = 1500ms;

constexpr double VEIL_ALPHA = 0.6;
constexpr Millis VEIL_FADE_TIME = 500ms;

constexpr double NAME_SIZE = 22;
constexpr double Y_FIRST_NAME = 175;
constexpr double NAME_SPACING = 35;
constexpr TweenTarget NAME_FADE{.time = 250ms, .delay = 1000ms, .alpha = 0};

} // namespace

WarpFlight::WarpFlight(const SequenceContext& context) : context_(context), owner_(context.engine.owner) {
    if (context.globals.PROFILE_ID_LAYERS > PROFILE_LOW) {
        beams_ = context.displayCache.borrowInto<Beams>(context.transitionLayer);
    }
    fleet_ = context.displayCache.borrowInto<FlyingFleet>(context.transitionLayer);
    // Added after the beams and the fleet, the veil lies in front of both. It stays in place at
    // alpha 0 and is merely faded by setDimmed.
    veil_ = owner_.own(context.transitionLayer.addRectangle(context.visibleArea(), BLACK));
    veil_->alpha = 0;
    // Listening starts here and not in leaveWarpWhenReady, so that formations which are ready
    // early are not missed.
    owner_.listen<ReadyToReallyActivate_translations>([this] { areFormationsReady_ = true; });
}

WarpFlight::~WarpFlight() {
    fadeOutSound();
}

void WarpFlight::startSound() {
    // Once the sound is over its channel may be another's, which must not be faded out.
    const auto forgetChannel = owner_.guard([this](const Completion&) { soundChannel_.reset(); });
    soundChannel_ = context_.sounds.play(
        SoundEffect::beams, {.loops = Mixer::ENDLESS, .fadeIn = SOUND_FADE_IN, .onComplete = forgetChannel});
}

void WarpFlight::fadeOutSound() {
    // The exchange empties the member before the fade, so a second call, such as the destructor's
    // after an explicit one, does nothing.
    if (const auto channel = std::exchange(soundChannel_, std::nullopt)) {
        context_.engine.mixer.fadeOut(*channel, SOUND_FADE_OUT);
    }
}

void WarpFlight::setDimmed(bool isDimmed) {
    owner_.tween(veil_, {.time = VEIL_FADE_TIME, .alpha = isDimmed ? VEIL_ALPHA : 0});
}

Tween WarpFlight::flyUp(Easing easing) {
    return owner_.tween(fleet_->group(),
                        {.time = FLY_UP_TIME, .y = context_.onScreen(Y_FLEET_WAITING), .easing = easing});
}

Task WarpFlight::leaveWarpWhenReady() {
    // The two conditions may come true in either order. Polling notices the later one up to about
    // 100 ms late.
    while (!areFormationsReady_ || !isClearedToLeave_) {
        co_await owner_.after(POLL_PERIOD);
    }
    if (beams_) {
        // stop() yields the time the beams still need. The loan is kept that long, and afterwards
        // beams() returns null.
        owner_.after(beams_->stop(), [this] { beams_.reset(); });
    }
    fleet_->toggleBoosters(false);
}

Task WarpFlight::descendInto(StageKey stage) {
    showNames(stage);
    // The event carries the same duration as the tween below, so listeners can keep pace with the
    // landing.
    owner_.send(BeginDescent{DESCENT_TIME});
    const TweenTarget descent{.time = DESCENT_TIME, .y = FlyingFleet::Y_IN_STAGE, .easing = easing::outQuad};
    co_await owner_.tween(fleet_->group(), descent);
}

void WarpFlight::showNames(const StageKey& stage) {
    const auto names = owner_.own(context_.transitionLayer.addGroup());
    // The fleet uncovers them on its way down.
    names->toBack();
    double y = context_.onScreen(Y_FIRST_NAME);
    // The lines stand at 175, 210 and 245 before conversion to screen coordinates.
    for (const std::string& name : {stage.modeName, stage.levelName, stage.stageName}) {
        names->addText(name, {0, y}, NAME_SIZE, PowerUpSystem::powerLevelColors[POWER_LEVEL_TURBO]);
        y += NAME_SPACING;
    }
    // The names are gone after 1000 + 250 = 1250 ms, within the 1500 ms of the descent.
    owner_.tween(names, NAME_FADE, [names] { names.remove(); });
}

} // namespace kelbrin::vorthane
