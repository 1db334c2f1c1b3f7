// Counts the stage score, the time bonus and the power bonus into the total on the screen. A touch cuts it short.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/page.h"

namespace kelbrin::vorthane {

class PowerBar;

// What a stage is worth at the moment it is won.
struct WinScore {
    double stageScore = 0;
    double timeBonus = 0;
    double powerBonus = 0;

    double stageTotal() const { return powerBonus + timeBonus + stageScore; }
};

// Its texts stay until they are removed or it is destroyed.
class Tallies {
public:
    Tallies(const SequenceContext& context, PowerBar& powerBar, const WinScore& score, Color colour);

    // Leaves the power at a fresh TURBO.
    Task count();
    // Shots still in flight at the win may have made it more than the stage total.
    double runningTotal() const { return runningTotal_; }

    void removeTimeBonus();
    void removeHeading() { heading_.remove(); }

private:
    Task countAll(Page& counting);
    Task countDown(std::function<double()> remaining, std::function<void(double)> take);
    Task drainPower();
    void skip();
    void award(double points);
    void setRunningTotal(double points);
    void setRemainingTimeBonus(double points);

    const SequenceContext& context_;
    PowerBar& powerBar_;
    WinScore score_;
    double runningTotal_ = 0;
    double remainingTimeBonus_;
    Page page_;
    Handle<Text> heading_;
    Handle<Text> runningTotalText_;
    Handle<Text> timeBonusHeading_;
    Handle<Text> timeBonusText_;
};

} // namespace kelbrin::vorthane
