/*
 * Turns the progress of the accepted feed into ratios and sends them as events, leaving out steps
 * too small to matter. The denominator has to be set first, which also announces 0 and restarts
 * the comparison.
 */
#include "Systems/progressSystem.h"

#include "Specifications/events.h"

namespace kelbrin::vorthane {
namespace {

constexpr double SMALLEST_STEP_ANNOUNCED = 0.015;

} // namespace

void ProgressSystem::startBySettingDenominatorTo(FeedId feedId, double denominator) {
    if (feedId == acceptedFeed_) {
        denominator_ = denominator;
        announce(0);
    }
}

void ProgressSystem::increaseNumeratorTo(FeedId feedId, double numerator) {
    if (feedId != acceptedFeed_ || denominator_ <= 0) {
        return;
    }
    const double ratio = numerator / denominator_;
    // After 0.50 has been sent, 0.51 is held back and 0.52 goes out. A ratio of exactly 1 is sent
    // however small the last step, so that the end is not missed.
    if (ratio - lastRatioSent_ > SMALLEST_STEP_ANNOUNCED || ratio == 1) {
        announce(ratio);
    }
}

void ProgressSystem::announce(double ratio) {
    lastRatioSent_ = ratio;
    events_.send(ProgressChange{ratio});
}

} // namespace kelbrin::vorthane
