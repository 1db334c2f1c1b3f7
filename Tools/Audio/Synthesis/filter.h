// A two-pole state-variable filter, which stays stable however fast it is swept.
#pragma once

#include "Synthesis/sound.h"

#include <algorithm>

namespace synth {

enum class Pass { LOW, BAND, HIGH };

/// The resonance at which a filter has no peak.
constexpr float FLAT = 0.707f;

class Filter {
public:
    explicit Filter(Pass pass, float hertz = 1000, float resonance = FLAT) : pass_(pass), damping_(1 / resonance) {
        tune(hertz);
    }

    void tune(float hertz) {
        slope_ = std::tan(PI * std::min(hertz, HIGHEST_CUTOFF) / SAMPLE_RATE);
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Frame operator()(Frame input) {
        const Frame high = (input + FLOOR - bandState_ * (damping_ + slope_) - lowState_) * scale_;
        const Frame band = high * slope_ + bandState_ + FLOOR;
        const Frame low = band * slope_ + lowState_;
        bandState_ = band + high * slope_;
        lowState_ = low + band * slope_;
        return pass_ == Pass::LOW ? low : pass_ == Pass::BAND ? band * damping_ : high;
    }

private:
    static constexpr float HIGHEST_CUTOFF = 18000;
    // Keeps a filter that is fed silence from decaying into denormal numbers, which are very slow.
    static constexpr Frame FLOOR{1e-12f, 1e-12f};

    Pass pass_;
    float damping_;
    float slope_ = 0;
    float scale_ = 0;
    Frame bandState_;
    Frame lowState_;
};

inline void applyFilter(Sound& sound, Filter filter) {
    for (Frame& frame : sound)
        frame = filter(frame);
}

} // namespace synth
