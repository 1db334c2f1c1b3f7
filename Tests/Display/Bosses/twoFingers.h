// A player of boss fights, who goes by what is on the screen and has two fingers and a reaction time. It shields what
// is about to land, and otherwise holds a gun on a mine, a missile or the boss.
#pragma once

#include "Support/testStage.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {

// Call play once per tick in place of the stage's own tick. It chooses shields first and gives
// holds the fingers left over. The stage is held by reference and has to outlive the player.
class TwoFingers {
public:
    explicit TwoFingers(TestStage& stage) : stage_(stage) {}

    // Plays one tick.
    void play() {
        // Touches are placed before the stage ticks, so that tick already sees them. Between
        // decisions the held guns stay as they are.
        if (++ticks_ % TICKS_BETWEEN_DECISIONS == 0) {
            decide();
        }
        stage_.tick();
    }

    void letGo() {
        // release removes the entry from the map, so the loop takes the first one anew instead of
        // walking an iterator.
        while (!held_.empty()) {
            release(held_.begin()->first);
        }
    }

private:
    static constexpr int TICKS_BETWEEN_DECISIONS = 12;
    static constexpr std::size_t FINGERS = 2;
    static constexpr double SHIELD_Y = 390;
    static constexpr Millis SHIELDING_LEAD = 450ms;
    static constexpr Millis SHORTEST_SHIELD = 950ms;

    static int gunAt(double x) { return lanes::laneFromX(x) + 3; }
    // gunAt can give a number beyond either end, so this has to be asked before a gun is used as
    // an index. The arrays have one extra place so that guns count from 1.
    static bool isGun(int gun) { return gun >= 1 && gun <= Fleet::GUN_COUNT; }

    void decide() {
        std::vector<int> toShield;
        std::array<bool, Fleet::GUN_COUNT + 1> isThreatened{};
        const Millis now = stage_.engine.clock.now();
        for (const Sprite* bullet : stage_.sprites("eBullet")) {
            const Point velocity = bullet->linearVelocity;
            // Time until the bullet is level with the shields: from y = 240 at 150 a second it is
            // one second. One that is not falling gets -1, which the check below drops; this also
            // avoids dividing by zero.
            const double seconds = velocity.y > 0 ? (SHIELD_Y - bullet->y) / velocity.y : -1;
            const int gun = gunAt(bullet->x + velocity.x * seconds);
            if (seconds >= 0 && 1s * seconds < SHIELDING_LEAD && isGun(gun)) {
                // Set even if no finger is free to shield, so that the gun is not held under fire.
                isThreatened[gun] = true;
                // A shield that outlasts the landing is left alone. If it ends in 300 ms, a bullet
                // due in 400 ms calls for a new one and a bullet due in 200 ms does not.
                if (shieldedUntil_[gun] < now + 1s * seconds && toShield.size() < FINGERS) {
                    shieldedUntil_[gun] = now + SHORTEST_SHIELD;
                    toShield.push_back(gun);
                }
            }
        }

        std::vector<int> toHold;
        for (const int gun : gunsWithTargets()) {
            if (isGun(gun) && !isThreatened[gun] && toHold.size() + toShield.size() < FINGERS &&
                std::ranges::count(toHold, gun) == 0) {
                toHold.push_back(gun);
            }
        }
        use(toShield, toHold);
    }

    void use(const std::vector<int>& toShield, const std::vector<int>& toHold) {
        // Releasing comes first, since a gun about to be shielded may still be held and its finger
        // is needed.
        for (int gun = 1; gun <= Fleet::GUN_COUNT; ++gun) {
            if (held_.contains(gun) && std::ranges::count(toHold, gun) == 0) {
                release(gun);
            }
        }
        for (const int gun : toShield) {
            stage_.swipeGun(gun);
        }
        for (const int gun : toHold) {
            if (!held_.contains(gun)) {
                held_[gun] = stage_.holdGun(gun);
                // Counts the shield as gone once the gun is held, so the next threat to it leads
                // to a fresh swipe.
                shieldedUntil_[gun] = {};
            }
        }
    }

    // The most urgent first.
    std::vector<int> gunsWithTargets() const {
        auto falling =
            spritesOf({"spinningMissile", "twinYellowMine", "twinBlueMine", "satBossBigMissile", "satBossSmallMissle"});
        // y grows downwards, so the lowest shot comes first.
        std::ranges::stable_sort(falling, std::greater{}, &Sprite::y);
        std::vector<int> guns;
        for (const Sprite* shot : falling) {
            guns.push_back(gunAt(shot->x));
        }
        for (const Sprite* part : spritesOf({"twinYellowFlames", "twinBlueFlames", "satBossSatellite", "satBossBody",
                                             "spinningBody", "spinningGun"})) {
            // Both, where it stands between two.
            guns.push_back(gunAt(part->x - 10));
            guns.push_back(gunAt(part->x + 10));
        }
        return guns;
    }

    // Compares whole names and returns the sprites grouped in the order of names, which makes that
    // order a ranking for the boss's parts.
    std::vector<const Sprite*> spritesOf(std::initializer_list<std::string_view> names) const {
        const std::vector<const Sprite*> all = stage_.sprites("");
        std::vector<const Sprite*> found;
        for (const std::string_view name : names) {
            std::ranges::copy_if(all, std::back_inserter(found),
                                 [&](const Sprite* sprite) { return sprite->sequence().name == name; });
        }
        return found;
    }

    // The gun must be held: extract gives an empty node for any other, and mapped may not be
    // called on that.
    void release(int gun) { stage_.touches().end(held_.extract(gun).mapped(), stage_.gunPoint(gun)); }

    TestStage& stage_;
    int ticks_ = 0;
    std::map<int, TouchId> held_;
    std::array<Millis, Fleet::GUN_COUNT + 1> shieldedUntil_{};
};

} // namespace kelbrin::vorthane
