/*
 * Moves a balance up for pods and down for hits, then lets the power level trail it. Each change
 * of the balance ends in `followBalance`, which rounds off stray fractions, steps the level and
 * announces the balance; `reset` alone sets everything directly. A new level updates the speed
 * factor, then the running loop, then the listeners. Falling to dead sends only the event that
 * starts the provisional loss, before the balance is announced.
 */
#include "Systems/powerUpSystem.h"

#include "Specifications/events.h"

#include <algorithm>
#include <cmath>

namespace kelbrin::vorthane {
namespace {

// By the level reached.
constexpr std::string_view RISING_NAMES[] = {"", "TURBO!", "HYPER!", "ULTRA!"};
// Needs no entry for ULTRA, since a fall from there lands on HYPER. The empty first entry is not
// read, because `stepLevel` returns at dead before it announces a level.
constexpr std::string_view FALLING_NAMES[] = {"", "!TURBO", "!HYPER"};

// Fifteen fifteenths must make a whole band, whatever the rounding.
constexpr double SNAPPING_DISTANCE = 0.001;
constexpr Millis BALANCE_TRANSITION_TIME = 200ms;

} // namespace

// `speedUpFactor_` is computed from `gameConstants_` and `powerLevel_`, so both must stay declared
// before it.
PowerUpSystem::PowerUpSystem(Owner& parent, const GameConstants& gameConstants, CurrentGameLoop& gameLoop)
    : owner_(parent), gameConstants_(gameConstants), gameLoop_(gameLoop), speedUpFactor_(speedUpFactorOf(powerLevel_)) {
    owner_.listen<StageReviveMid>([this](const StageReviveMid& event) { grantImmunity(event.duration); });
}

void PowerUpSystem::powerUp(double podValue) {
    const BandRates rates = {gameConstants_.POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_DEAD_TO_TURBO,
                             gameConstants_.POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_TURBO_TO_HYPER,
                             gameConstants_.POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_HYPER_TO_ULTRA};
    // Each band has its own rate, so a large pod is spent band by band. If band 1 took 10 and band
    // 2 took 20, a pod of 8 at balance 1.5 would spend 5 to reach 2 and the other 3 to reach 2.15.
    // What is left at the top is lost.
    for (int band = static_cast<int>(std::floor(balance_)); band < POWER_LEVEL_ULTRA && podValue > 0; ++band) {
        podValue = moveTowards(band + 1, podValue, rates[band]);
    }
    followBalance();
}

void PowerUpSystem::hit(double damage) {
    if (isImmune_) {
        return;
    }
    const BandRates rates = {gameConstants_.DAMAGE_REQUIRED_TO_GO_DOWN_FROM_FRESH_TURBO_TO_DEAD,
                             gameConstants_.DAMAGE_REQUIRED_TO_GO_DOWN_FROM_FRESH_HYPER_TO_TURBO,
                             gameConstants_.DAMAGE_REQUIRED_TO_GO_DOWN_FROM_FRESH_ULTRA_TO_HYPER};
    // Starts in the band below the balance: 1.4 and 2.0 both begin in band 1. At 0 the first band
    // is -1, so the loop does not run.
    for (int band = static_cast<int>(std::ceil(balance_)) - 1; band >= POWER_LEVEL_DEAD && damage > 0; --band) {
        damage = moveTowards(band, damage, rates[band]);
    }
    followBalance();
}

void PowerUpSystem::subtract(double amount) {
    balance_ = std::clamp<double>(balance_ - amount, POWER_LEVEL_DEAD, POWER_LEVEL_ULTRA);
    followBalance();
}

void PowerUpSystem::reset() {
    isImmune_ = false;
    balance_ = POWER_LEVEL_TURBO;
    powerLevel_ = POWER_LEVEL_TURBO;
    previousPowerLevel_ = POWER_LEVEL_TURBO;
    speedUpFactor_ = speedUpFactorOf(powerLevel_);
    announceBalance();
    announceLevel(RISING_NAMES[powerLevel_]);
}

// A balance of 2.5 yields the whole TURBO to HYPER amount plus half the HYPER to ULTRA amount.
// Anything at or below 1 yields 0.
double PowerUpSystem::getBottomUpPodEquivalentToBalance(std::optional<double> balance) const {
    const double held = balance.value_or(balance_);
    return std::clamp(held - POWER_LEVEL_TURBO, 0.0, 1.0) *
               gameConstants_.POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_TURBO_TO_HYPER +
           std::max(held - POWER_LEVEL_HYPER, 0.0) *
               gameConstants_.POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_HYPER_TO_ULTRA;
}

// `rate` is the amount that crosses a whole band. Gives what is left of `amount` on reaching the bound.
double PowerUpSystem::moveTowards(double bound, double amount, double rate) {
    const double distance = bound - balance_;
    const double used = std::min(amount, std::abs(distance) * rate);
    // The sign comes from the distance, so one formula serves rises and falls. `rate` must be
    // above 0: with 0 this would divide 0 by 0 and leave the balance not a number.
    balance_ += std::copysign(used / rate, distance);
    return amount - used;
}

void PowerUpSystem::followBalance() {
    // Without its sign, as a balance a hair below 0 rounds to -0.
    if (const double whole = std::abs(std::round(balance_)); std::abs(balance_ - whole) <= SNAPPING_DISTANCE) {
        balance_ = whole;
    }
    // Needs the snapped balance: at 1.9999 the distance from level 1 would be below 1, and the
    // rise to 2 would be missed.
    stepLevel();
    announceBalance();
}

// A level is kept until the balance is a whole band away from it, so one hit does not undo a rise.
void PowerUpSystem::stepLevel() {
    // Level 2 reached at balance 2 survives a hit down to 1.1 and gives way only at 1.
    if (std::abs(balance_ - powerLevel_) < 1) {
        return;
    }
    const bool isRising = balance_ > powerLevel_;
    previousPowerLevel_ = powerLevel_;
    // A jump from 1 to 3 raises the level to 2 for now; the next call that reaches `followBalance`
    // with the balance still at 3 takes it to 3.
    powerLevel_ += isRising ? 1 : -1;
    if (powerLevel_ == POWER_LEVEL_DEAD) {
        owner_.send(StageProvisionallyLoseBegan{});
        return;
    }
    // Set before the loop is told, so that members asking for `speedUpFactor()` in their update
    // get the new value.
    speedUpFactor_ = speedUpFactorOf(powerLevel_);
    if (gameLoop_) {
        gameLoop_->propagatePowerLevelChange();
    }
    announceLevel(isRising ? RISING_NAMES[powerLevel_] : FALLING_NAMES[powerLevel_]);
}

void PowerUpSystem::announceBalance() {
    owner_.send(PowerUpSystemBalanceUpdate{balance_, BALANCE_TRANSITION_TIME});
}

void PowerUpSystem::announceLevel(std::string_view displayName) {
    owner_.send(
        PowerLevelChange{powerLevel_, displayName, powerLevelColors[powerLevel_], speedUpFactor_, previousPowerLevel_});
}

void PowerUpSystem::grantImmunity(Millis duration) {
    isImmune_ = true;
    // The end of an earlier immunity must not cut this one short.
    owner_.cancelTimers();
    // Cancelling clears every timer of `owner_`, so a timer added to it for another purpose would
    // be lost at each new immunity.
    owner_.after(duration, [this] { isImmune_ = false; });
}

double PowerUpSystem::speedUpFactorOf(int powerLevel) const {
    const std::array factors = {
        POWER_UP_SYSTEM_SPEED_UP_FACTOR_DEAD, gameConstants_.POWER_UP_SYSTEM_SPEED_UP_FACTOR_TURBO,
        gameConstants_.POWER_UP_SYSTEM_SPEED_UP_FACTOR_HYPER, gameConstants_.POWER_UP_SYSTEM_SPEED_UP_FACTOR_ULTRA};
    return factors[powerLevel];
}

} // namespace kelbrin::vorthane
