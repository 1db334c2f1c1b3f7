// The running stage's score, and the maxima against which its stars are awarded.
#pragma once

#include "Platform/Events/dispatcher.h"
#include "Specifications/gameConstants.h"
#include "Specifications/structure.h"

#include <optional>

namespace kelbrin::vorthane {

class ScoringSystem {
public:
    ScoringSystem(Dispatcher& events, const GameConstants& gameConstants)
        : events_(events), gameConstants_(gameConstants) {}

    double getStageScore() const { return stageScore_; }
    void add(double points);
    // Not below 0.
    void subtract(double points);
    // Leaves the maxima and the cut-offs as they are.
    void reset();

    // Sets all five maxima, in the mode in force, for a formation whose enemies and pods are worth `maximumStageScore`
    // and whose last object is `spanInRows` above its first.
    void setMaximaForFormation(double maximumStageScore, double spanInRows);

    void setMaximumStageScore(double value) { maximumStageScore_ = value; }
    void setMaximumPowerBonus(double value) { maximumPowerBonus_ = value; }
    void setTimeAllTurbo(double seconds) { timeAllTurbo_ = seconds; }
    void setMaximumTimeBonus(double value) { maximumTimeBonus_ = value; }
    void setMaximumStageTotal(double value) { maximumStageTotal_ = value; }
    void setStarScoreCutOffPercentages(const StarScoreCutOffs& cutOffs) { cutOffs_ = cutOffs; }

    double getMaximumStageScore() const { return maximumStageScore_; }
    double getMaximumPowerBonus() const { return maximumPowerBonus_; }
    double getTimeAllTurbo() const { return timeAllTurbo_; }
    double getMaximumTimeBonus() const { return maximumTimeBonus_; }
    double getMaximumStageTotal() const { return maximumStageTotal_; }
    const std::optional<StarScoreCutOffs>& getStarScoreCutOffPercentages() const { return cutOffs_; }

    // A stage's total is its score and these two bonuses.
    double timeBonusFor(double secondsPlayed) const;
    static double powerBonusFor(double podEquivalent) { return podEquivalent * (podEquivalent + 1) / 4; }
    // 0 to 3.
    int starsFor(double stageTotal) const;

private:
    void setStageScore(double score);

    Dispatcher& events_;
    const GameConstants& gameConstants_;
    double stageScore_ = 0;
    double maximumStageScore_ = 0;
    double maximumPowerBonus_ = 0;
    double timeAllTurbo_ = 0;
    double maximumTimeBonus_ = 0;
    double maximumStageTotal_ = 0;
    std::optional<StarScoreCutOffs> cutOffs_;
};

} // namespace kelbrin::vorthane
