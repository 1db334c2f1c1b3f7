// Stereo sound in memory, and the units it is measured in.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

constexpr int SAMPLE_RATE = 44100;
constexpr float PI = std::numbers::pi_v<float>;

/// Sweeps are worked out once in this many frames: finer than the ear follows, and far cheaper than every frame.
constexpr std::size_t CONTROL_FRAMES = 8;

struct Frame {
    float left = 0;
    float right = 0;

    Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
    Frame operator-(Frame other) const { return {left - other.left, right - other.right}; }
    Frame operator*(Frame gains) const { return {left * gains.left, right * gains.right}; }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    void operator+=(Frame other) { *this = *this + other; }
    float mono() const { return (left + right) / 2; }
};

using Sound = std::vector<Frame>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

inline float secondsIn(std::size_t frames) {
    return static_cast<float>(frames) / SAMPLE_RATE;
}

inline float gainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// The frequency of a MIDI pitch.
inline float hertzOf(int pitch) {
    return 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
}

/// The gains that place a sound from -1 (left) to 1 (right) at an even power.
inline Frame panned(float position) {
    return {std::sqrt(1 - position), std::sqrt(1 + position)};
}

/// Rounds off the peaks, which adds overtones; a drive of 0 leaves the frame clean.
inline Frame saturated(Frame frame, float drive) {
    const auto bend = [drive](float sample) {
        return sample * (1 + drive) / std::sqrt(1 + sample * sample * drive * drive);
    };
    return {bend(frame.left), bend(frame.right)};
}

/// Adds `source` from the frame `start` on, lengthening `target` if need be.
void mixInto(Sound& target, const Sound& source, std::size_t start = 0, Frame gains = {1, 1});

/// Cuts the sound to `length` and lays what rang on beyond that over its beginning, so that it loops without a seam.
void wrapTail(Sound& sound, std::size_t length);

/// Drops the inaudible end of a sound and fades what is left to nothing.
void trimTail(Sound& sound);

} // namespace synth
