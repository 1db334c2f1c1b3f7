// The fleet's strength: a balance from 0 to 3 that pods raise and hits lower, and the power level that follows it.
#pragma once

#include "Platform/Base/color.h"
#include "Platform/Time/owner.h"
#include "Specifications/gameConstants.h"
#include "Specifications/powerLevel.h"
#include "Systems/GameLoop/currentGameLoop.h"

#include <array>
#include <optional>
#include <string_view>

namespace kelbrin::vorthane {

class PowerUpSystem {
public:
    // By level: dead, TURBO, HYPER, ULTRA.
    static constexpr std::array<Color, 4> powerLevelColors = {{{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}}};

    PowerUpSystem(Owner& parent, const GameConstants& gameConstants, CurrentGameLoop& gameLoop);

    double balance() const { return balance_; }
    int powerLevel() const { return powerLevel_; }
    int previousPowerLevel() const { return previousPowerLevel_; }
    // A new mode's factor takes effect at the next reset or change of level. The fall to level 0 leaves it as it was.
    double speedUpFactor() const { return speedUpFactor_; }
    bool isImmune() const { return isImmune_; }

    // Each of these three moves the level by one step at most.
    void powerUp(double podValue);
    void hit(double damage);
    // Straight off the balance, immune or not.
    void subtract(double amount);

    // Back to a fresh TURBO.
    void reset();

    // The pod value that a balance, by default the present one, holds above a fresh TURBO.
    double getBottomUpPodEquivalentToBalance(std::optional<double> balance = std::nullopt) const;

private:
    // Band n is the stretch of the balance from n to n + 1.
    using BandRates = std::array<double, 3>;

    double moveTowards(double bound, double amount, double rate);
    void followBalance();
    void stepLevel();
    void announceBalance();
    void announceLevel(std::string_view displayName);
    void grantImmunity(Millis duration);
    double speedUpFactorOf(int powerLevel) const;

    Owner owner_;
    const GameConstants& gameConstants_;
    CurrentGameLoop& gameLoop_;
    double balance_ = POWER_LEVEL_TURBO;
    int powerLevel_ = POWER_LEVEL_TURBO;
    int previousPowerLevel_ = POWER_LEVEL_TURBO;
    double speedUpFactor_;
    bool isImmune_ = false;
};

} // namespace kelbrin::vorthane
