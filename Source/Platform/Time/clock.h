#pragma once

#include <chrono>
#include <cstdint>

namespace kelbrin {

using Millis = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr Millis TICK{1000.0 / TICKS_PER_SECOND};

// The game's millisecond clock. It counts ticks, never real time.
class Clock {
public:
    Millis now() const { return Millis{static_cast<double>(ticks_) * 1000.0 / TICKS_PER_SECOND}; }
    std::int64_t ticks() const { return ticks_; }
    void advance() { ++ticks_; }

private:
    std::int64_t ticks_ = 0;
};

// A tick is not a whole number of milliseconds, so times that are meant to be equal differ in their last bits.
// Whether `time` is at least `moment`, allowing for that.
constexpr bool hasReached(Millis time, Millis moment) {
    return time >= moment - Millis{1e-4};
}

} // namespace kelbrin
