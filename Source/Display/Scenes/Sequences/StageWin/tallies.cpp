/*
 * Moves points step by step into one running total: first the stage score, then the time bonus,
 * then the power bonus. count() lays a touchable page over the screen and waits for it to close,
 * which countAll() does at its end and a touch does early, after skip() has set the final figures.
 * Both ways lead back into count(), which unmutes the power bar and resets the power.
 */
#include "Display/Scenes/Sequences/StageWin/tallies.h"

#include "Display/Scenes/Sequences/Auxiliary/stageResult.h"
#include "Display/UpperHud/powerBar.h"
#include "Systems/scoringSystem.h"

#include <cmath>

namespace kelbrin::vorthane {
namespace {

constexpr double TEXT_SIZE = 28;
constexpr double Y_TIME_BONUS_HEADING = 439;
constexpr double Y_TIME_BONUS = 465;

constexpr double POINTS_PER_STEP = 3;
constexpr Millis STEP_TIME = 1ms;
constexpr double BALANCE_PER_STEP = 0.05;
constexpr Millis POWER_STEP_TIME = 24ms;
// So that a balance of 1.1 takes two steps, whatever its last bits are.
constexpr double ROUNDING_ERROR = 1e-9;

constexpr Millis PAUSE_AFTER_STAGE_SCORE = 200ms;
constexpr Millis PAUSE_AFTER_TIME_BONUS = 1000ms;
constexpr Millis PAUSE_AFTER_POWER_BONUS = 200ms;
constexpr Millis RECOLOUR_DELAY = 200ms;

} // namespace

// The texts are made from page_, which works because page_ is declared ahead of their handles.
Tallies::Tallies(const SequenceContext& context, PowerBar& powerBar, const WinScore& score, Color colour)
    : context_(context), powerBar_(powerBar), score_(score), remainingTimeBonus_(score.timeBonus),
      page_(context, colour), heading_(page_.addText("STAGE TOTAL", Y_HEADING, TEXT_SIZE)),
      runningTotalText_(page_.addText("0", Y_SCORE, SCORE_SIZE)),
      timeBonusHeading_(page_.addText("TIME BONUS", Y_TIME_BONUS_HEADING, TEXT_SIZE)),
      timeBonusText_(page_.addText(pointsText(score.timeBonus), Y_TIME_BONUS, TEXT_SIZE)) {}

Task Tallies::count() {
    Owner& owner = page_.owner();
    owner.listen<PowerLevelChange>([this, &owner](const PowerLevelChange& change) {
        owner.after(RECOLOUR_DELAY, [this, colour = change.color] { page_.setColour(colour); });
    });

    // The last step or a touch closes it, whichever comes first, and the other goes with it.
    Page counting{context_, page_.colour()};
    const auto glass = counting.group()->addRectangle(context_.visibleArea(), TRANSPARENT);
    glass->onTouch(counting.owner(), [this, &counting](const TouchEvent&) {
        skip();
        counting.close();
        return true;
    });
    counting.owner().run(countAll(counting));
    co_await counting.closed();

    powerBar_.unmute();
    context_.powerUpSystem.reset();
    // Removed after the power is reset, so a level change caused by the reset can still recolour
    // the page.
    owner.stopListening<PowerLevelChange>();
}

void Tallies::removeTimeBonus() {
    timeBonusHeading_.remove();
    timeBonusText_.remove();
}

Task Tallies::countAll(Page& counting) {
    Owner& owner = page_.owner();
    ScoringSystem& scoring = context_.scoringSystem;

    Task stageScore = countDown([&] { return scoring.getStageScore(); }, [&](double step) { scoring.subtract(step); });
    co_await stageScore;
    co_await owner.after(PAUSE_AFTER_STAGE_SCORE);

    Task timeBonus = countDown([this] { return remainingTimeBonus_; },
                               [this](double step) { setRemainingTimeBonus(remainingTimeBonus_ - step); });
    co_await timeBonus;
    co_await owner.after(PAUSE_AFTER_TIME_BONUS);

    co_await drainPower();
    co_await owner.after(PAUSE_AFTER_POWER_BONUS);
    counting.close();
}

// Takes steps of at most 3 points: 7 goes as 3, 3 and 1. The remainder is read afresh each time,
// so points that arrive during the count are taken too. The first step is made even when nothing
// remains. Both functions come by value, so they last across the pauses.
Task Tallies::countDown(std::function<double()> remaining, std::function<void(double)> take) {
    do {
        co_await page_.owner().after(STEP_TIME);
        const double step = std::min(remaining(), POINTS_PER_STEP);
        take(step);
        award(step);
    } while (remaining() > 0);
}

Task Tallies::drainPower() {
    PowerUpSystem& power = context_.powerUpSystem;
    const auto surplus = [&power] { return std::max(power.balance() - POWER_LEVEL_TURBO, 0.0); };
    const double drain = surplus();
    // A surplus of 0.12 gives ceil(2.4) = 3 steps, each draining 0.04 and awarding a third of the
    // bonus.
    const int stepCount = static_cast<int>(std::ceil(drain / BALANCE_PER_STEP - ROUNDING_ERROR));
    const double finalTotal = runningTotal_ + score_.powerBonus;

    // count() does the unmuting, so a touch in mid-drain does not leave the bar muted.
    powerBar_.mute();
    // With no surplus the loop, and its division by stepCount, is passed over, and the whole bonus
    // is added at once below.
    if (stepCount == 0) {
        power.reset();
    }
    for (int step = 0; step < stepCount; ++step) {
        co_await page_.owner().after(step == 0 ? STEP_TIME : POWER_STEP_TIME);
        // Capped by what is left above TURBO, so a balance that has dropped meanwhile is not
        // pushed under that level.
        power.subtract(std::min(drain / stepCount, surplus()));
        award(score_.powerBonus / stepCount);
    }
    // The stage runs on underneath: a hit taken since the win may leave nothing to drain, but costs no bonus.
    setRunningTotal(finalTotal);
}

// Jumps to the figures fixed at the win. Resetting the stage score keeps points already in the
// total from being left over in the scoring system.
void Tallies::skip() {
    setRunningTotal(score_.stageTotal());
    setRemainingTimeBonus(0);
    context_.powerUpSystem.reset();
    context_.scoringSystem.reset();
}

void Tallies::award(double points) {
    context_.sounds.play(SoundEffect::scoreBonus);
    setRunningTotal(runningTotal_ + points);
}

void Tallies::setRunningTotal(double points) {
    runningTotal_ = points;
    runningTotalText_->setText(pointsText(points));
}

void Tallies::setRemainingTimeBonus(double points) {
    remainingTimeBonus_ = points;
    timeBonusText_->setText(pointsText(points));
}

} // namespace kelbrin::vorthane
