/*
 * Each change of the stage score passes through setStageScore, which stores it and then sends a
 * ScoreUpdate. The time bonus and the stars are measured against maxima that setMaximaForFormation
 * or the setters must have put in place first.
 */
#include "Systems/scoringSystem.h"

#include "Specifications/events.h"
#include "Specifications/layerSettings.h"

#include <algorithm>

namespace kelbrin::vorthane {

void ScoringSystem::add(double points) {
    setStageScore(stageScore_ + points);
}

void ScoringSystem::subtract(double points) {
    setStageScore(std::max(stageScore_ - points, 0.0));
}

void ScoringSystem::reset() {
    setStageScore(0);
}

void ScoringSystem::setMaximaForFormation(double maximumStageScore, double spanInRows) {
    const double secondsAtBasicSpeed = spanInRows * MAIN_LAYER.DEFAULT_MILLISECONDS_PER_TILED_ROW / 1000;
    const double timeAllUltra = secondsAtBasicSpeed / gameConstants_.POWER_UP_SYSTEM_SPEED_UP_FACTOR_ULTRA;

    setMaximumStageScore(maximumStageScore);
    setMaximumPowerBonus(powerBonusFor(gameConstants_.POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_TURBO_TO_HYPER +
                                       gameConstants_.POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_HYPER_TO_ULTRA));
    // Must come before timeBonusFor, which counts down from this time. The total needs all three
    // maxima, so it is set last.
    setTimeAllTurbo(secondsAtBasicSpeed / gameConstants_.POWER_UP_SYSTEM_SPEED_UP_FACTOR_TURBO);
    setMaximumTimeBonus(timeBonusFor(timeAllUltra));
    setMaximumStageTotal(maximumStageScore_ + maximumPowerBonus_ + maximumTimeBonus_);
}

double ScoringSystem::timeBonusFor(double secondsPlayed) const {
    return std::max((timeAllTurbo_ - secondsPlayed) * TIME_BONUS_MULTIPLIER, 0.0);
}

int ScoringSystem::starsFor(double stageTotal) const {
    const auto isReached = [&](double cutOff) { return stageTotal >= cutOff * maximumStageTotal_; };
    return cutOffs_ ? static_cast<int>(std::ranges::count_if(*cutOffs_, isReached)) : 0;
}

void ScoringSystem::setStageScore(double score) {
    stageScore_ = score;
    events_.send(ScoreUpdate{score});
}

} // namespace kelbrin::vorthane
