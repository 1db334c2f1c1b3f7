// All that the pilot has of the game, on any host: a screen to look at, two fingers, and time that passes.
#pragma once

#include "Pilot/fingers.h"
#include "Platform/engine.h"

#include <functional>

namespace kelbrin::vorthane::pilot {

// Whatever the pilot does is an answer to what it saw at least this long before.
inline constexpr int REACTION_TICKS = TICKS_PER_SECOND / 5;

class Player {
public:
    // The player's own luck, apart from the game's.
    Random random;
    Fingers fingers;

    // `tickGame` must tick the engine once. It is also the place to draw, measure or watch.
    Player(Engine& engine, std::uint64_t seed, std::function<void()> tickGame)
        : random(seed), fingers(engine.display.touches(), random), display_(engine.display),
          tickGame_(std::move(tickGame)) {}
    Player(Engine& engine, std::uint64_t seed) : Player(engine, seed, [&engine] { engine.tick(); }) {}

    const Display& display() const { return display_; }
    // In ticks.
    std::int64_t now() const { return now_; }

    void waitTicks(int count) {
        for (; count > 0; --count) {
            tickGame_();
            ++now_;
            fingers.advance();
        }
    }
    void wait(Millis time) { waitTicks(static_cast<int>(time / TICK)); }

private:
    const Display& display_;
    std::function<void()> tickGame_;
    std::int64_t now_ = 0;
};

} // namespace kelbrin::vorthane::pilot
