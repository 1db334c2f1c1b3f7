// The form that the three bosses' tables share. Each boss keeps its own table, with a column for each mode.
#pragma once

#include "Audio/soundEffect.h"
#include "Platform/Time/clock.h"
#include "Specifications/explosionKind.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace kelbrin::vorthane {

// How many points of the row each move goes, in turn. The body bounces at the ends; no step exceeds the row's length.
struct StepPattern {
    std::vector<int> steps;
    Millis wait{};
};

struct Stop {
    int point = 1;
    Millis delay{};
};

// The point that each move goes to, and the rest there.
using PairPattern = std::vector<Stop>;

// How a boss moves in one phase. Points are counted from 1, from the left.
struct PhaseRecord {
    // Sets the number of moves. A phase without one lasts until the boss asks for the next.
    std::optional<Millis> time;
    std::variant<StepPattern, PairPattern> pattern;
    // The row.
    std::vector<double> patternX;
    double patternY = 0;
    // The entry move.
    int startIndex = 1;
    Millis startTime{};
    // Only with this does the body turn as it moves, by `rotate` degrees for each point.
    std::optional<double> startRotate;
    double rotate = 0;
    // The time that one move takes.
    Millis speed{};
    // Now and then the body sweeps the whole row, firing at every point.
    bool specialMove = false;
    // Missiles wait until only this share of the boss's hit points is left, and mines and missiles start on a lane.
    std::optional<double> missileOverrideDamage;

    double xOf(int point) const { return patternX.at(point - 1); }
    int pointCount() const { return static_cast<int>(patternX.size()); }
};

struct BulletProperties {
    int speedCategory = 1;
    double damage = 0;
};

struct MissileProperties {
    std::string_view name;
    // Units a second, by speed category.
    std::array<double, 3> speedAlternatives{};
    double damage = 0;
    double hitPoints = 0;
    double contributionToScore = 0;
    double podValue = 1;
    // Shown where it hits a gun.
    ExplosionKind explosion = ExplosionKind::ramExplosion2;
    // How far below the body it starts.
    double yOffset = 0;

    double speedOf(int speedCategory) const { return speedAlternatives.at(speedCategory - 1); }
};

struct MineProperties {
    std::string_view name;
    // 1 or 2.
    int speedCategory = 1;
    double damage = 0;
    double hitPoints = 0;
    // Played when it is shot down.
    SoundEffect sound = SoundEffect::bossMineDestroyed;
    double yOffset = 0;
    Millis mineDelay{};
};

// Picks a table's column, as in `byMode(45, 60, 80)`.
class ByMode {
public:
    explicit ByMode(std::string_view gamingMode) : column_(gamingMode == "EASY" ? 0 : gamingMode == "NORMAL" ? 1 : 2) {}

    template <class T>
    T operator()(T easy, T normal, T extreme) const {
        return std::array{easy, normal, extreme}[column_];
    }

private:
    std::size_t column_;
};

// The number of moves that a phase with a `time` lasts. Only a step pattern's moves are counted.
std::optional<int> moveTotal(const PhaseRecord& record);

} // namespace kelbrin::vorthane
