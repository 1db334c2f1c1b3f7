// The raw waves. Saw and pulse have their steps rounded off, so that high notes do not alias.
#pragma once

#include "Synthesis/sound.h"

#include <random>

namespace synth {

enum class Wave { SINE, TRIANGLE, SAW, SQUARE, PULSE, NOISE };

class Oscillator {
public:
    /// The seed picks the noise, and the phase at which the wave starts: 0 starts at the beginning.
    explicit Oscillator(Wave wave, unsigned seed = 0)
        : wave_(wave), phase_(wrapped(static_cast<float>(seed) * std::numbers::phi_v<float>)),
          noise_((seed + 1) * SEED_SPREAD) {}

    /// The next sample. `bend` shifts a sine's phase, in radians, for frequency modulation.
    float next(float hertz, float bend = 0) {
        const float step = hertz / SAMPLE_RATE;
        phase_ = wrapped(phase_ + step);
        switch (wave_) {
        case Wave::SINE: return std::sin(2 * PI * phase_ + bend);
        case Wave::TRIANGLE: return 1 - 4 * std::abs(wrapped(phase_ + 0.25f) - 0.5f);
        case Wave::SAW: return saw(phase_, step);
        case Wave::SQUARE: return saw(phase_, step) - saw(wrapped(phase_ + 0.5f), step);
        case Wave::PULSE: return saw(phase_, step) - saw(wrapped(phase_ + 0.25f), step);
        case Wave::NOISE: break;
        }
        return 2 * static_cast<float>(noise_()) / static_cast<float>(std::minstd_rand::max()) - 1;
    }

private:
    // Seeds that are small multiples of each other would give related noises.
    static constexpr unsigned SEED_SPREAD = 2654435761u;

    static float wrapped(float phase) { return phase - static_cast<float>(static_cast<int>(phase)); }

    static float saw(float phase, float step) {
        const float ramp = 2 * phase - 1;
        if (phase < step)
            return ramp + (1 - phase / step) * (1 - phase / step);
        if (phase > 1 - step)
            return ramp - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
        return ramp;
    }

    Wave wave_;
    float phase_;
    std::minstd_rand noise_;
};

} // namespace synth
