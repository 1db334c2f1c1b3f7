/*
 * Takes the fleet into a stage with two coroutines that share one WarpFlight made by prepare().
 * flashAndFlyUp(), started by activate(), ends with clearToLeave(); descendWhenReady(), started by
 * deactivate(), begins by awaiting leaveWarpWhenReady() and destroys the flight before it sends
 * EndDescent.
 */
#include "Display/Scenes/Sequences/StageLoad/stageLoadWorker.h"

#include "Display/Scenes/Sequences/Auxiliary/warpFlight.h"
#include "Specifications/events.h"

namespace kelbrin::vorthane {
namespace {

constexpr Color CYAN{0, 255, 255};
constexpr Color YELLOW{255, 255, 0};
constexpr Color MAGENTA{255, 0, 255};
constexpr Color FLASH_COLOURS[] = {CYAN, YELLOW, MAGENTA, CYAN, YELLOW, MAGENTA};
constexpr Millis FLASH_TIME = 500ms;

constexpr double Y_FLEET_BELOW_SCREEN = 450;

} // namespace

StageLoadWorker::StageLoadWorker(const SequenceContext& context) : context_(context), owner_(context.engine.owner) {}

StageLoadWorker::~StageLoadWorker() = default;

void StageLoadWorker::prepare(const StageKey& stage) {
    // A load that is still under way gives way to this one.
    owner_.cancelTimers();
    // The timers had to be cancelled first, because flashAndFlyUp() uses flash_ and flight_ after
    // its pauses.
    flight_.reset();
    flash_.remove();

    stage_ = stage;
    flight_ = std::make_unique<WarpFlight>(context_);
    flight_->fleet().group()->y = context_.onScreen(Y_FLEET_BELOW_SCREEN);
    flash_ = owner_.own(context_.transitionLayer.addRectangle(context_.visibleArea(), WHITE));
}

void StageLoadWorker::activate() {
    // This may bring on deactivate() before send() returns, so descendWhenReady() can start ahead
    // of flashAndFlyUp().
    owner_.send(SequenceComplete{});
    flight_->startSound();
    owner_.run(flashAndFlyUp());
}

void StageLoadWorker::deactivate() {
    owner_.run(descendWhenReady());
}

Task StageLoadWorker::flashAndFlyUp() {
    for (const Color colour : FLASH_COLOURS) {
        flash_->color = colour;
        // Six colours share the 500 ms, about 83 ms each.
        co_await owner_.after(FLASH_TIME / std::size(FLASH_COLOURS));
    }
    flash_.remove();

    if (Beams* beams = flight_->beams()) {
        beams->stretchInstantly();
        beams->show();
        beams->start();
    }
    FlyingFleet& fleet = flight_->fleet();
    fleet.show();
    fleet.start();
    fleet.toggleBoosters(true);
    co_await flight_->flyUp(easing::outQuad);
    flight_->clearToLeave();
}

Task StageLoadWorker::descendWhenReady() {
    co_await flight_->leaveWarpWhenReady();
    flight_->fadeOutSound();
    co_await flight_->descendInto(stage_);
    flight_.reset();
    owner_.send(EndDescent{});
}

} // namespace kelbrin::vorthane
