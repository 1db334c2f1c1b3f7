// Plays a stage: gives each finger that is free the move that is worth the most.
#pragma once

#include "Pilot/Fight/forecast.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane::pilot {

enum class Stance {
    Attack,
    // Leaves bosses and barriers alone.
    Defend,
};

class Fighter {
public:
    explicit Fighter(Player& player) : player_(player) {}

    // Comes before the first fight of a stage, and after a death. The mode tells how fast bullets fly and how long
    // shields last. Throws std::runtime_error if the guns do not appear.
    void waitForGuns(const std::string& modeName);
    // Fights until the guns are gone from the screen, and answers true, or until the time is up, when a
    // finger may be left holding its gun.
    bool fight(Millis limit, Stance stance = Stance::Attack);

private:
    struct Move {
        enum class Gesture { Tap, Hold, Shield };
        Gesture gesture = Gesture::Tap;
        int lane = 0;
        double worth = 0;
    };
    struct Hand {
        int lane = 0;
        // Only while the finger holds its gun.
        std::optional<double> nextShotAt;
    };
    struct Gun {
        double shieldedUntil = 0;
        double lastShotAt = 0;
    };

    void decide(const Glimpse& glimpse);
    void reviewHold(int finger);
    Move bestMove();
    Move shotIn(int lane, double firedAt);
    Move shieldIn(int lane) const;
    void make(int finger, const Move& move);
    void book(const OwnShot& shot);

    bool isTouched(int lane) const;
    double now() const { return static_cast<double>(player_.now()); }
    Gun& gun(int lane) { return guns_[lane + lanes::LAST_VISIBLE_LANE]; }
    const Gun& gun(int lane) const { return guns_[lane + lanes::LAST_VISIBLE_LANE]; }

    Player& player_;
    GameConstants constants_{CONTENT_HEIGHT};
    Eyes eyes_;
    Tracker tracker_{player_.random};
    Forecast forecast_;
    Weapons weapons_;
    Stance stance_ = Stance::Attack;
    std::array<Hand, Fingers::COUNT> hands_;
    std::array<Gun, 2 * lanes::LAST_VISIBLE_LANE + 1> guns_;
    // Those that the eyes have not caught up with.
    std::vector<OwnShot> shots_;
};

} // namespace kelbrin::vorthane::pilot
