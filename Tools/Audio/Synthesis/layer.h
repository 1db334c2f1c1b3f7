// One swept tone or noise that swells and dies away. Drums and sound effects are stacks of these.
#pragma once

#include "Synthesis/filter.h"
#include "Synthesis/oscillator.h"

namespace synth {

/// A frequency that moves from one value to another over a layer's life.
struct Sweep {
    float from;
    float to = from;
    float haste = 1; ///< Above 1, most of the way is covered early.
};

struct Wobble {
    float rate = 0; ///< For a tremolo, in hertz; for a modulator, as a multiple of the pitch.
    float depth = 0;
};

struct Layer {
    Wave wave = Wave::NOISE;
    Sweep pitch{0};
    float start = 0;
    float attack = 0.001f;
    float decay = 0.2f;
    float curve = 3; ///< 1 dies away in a straight line; more is more percussive.
    float gain = 1;
    Pass pass = Pass::LOW;
    Sweep cutoff{12000};
    float resonance = FLAT;
    Wobble modulator; ///< Makes a sine metallic. It fades with the layer.
    Wobble tremolo;
    float drive = 0;
    float pan = 0;
};

using Layers = std::vector<Layer>;

Layers operator+(Layers first, const Layers& second);

/// The same layers, `seconds` later and `gain` times as loud.
Layers delayed(Layers layers, float seconds, float gain = 1);

Sound render(const Layers& layers);

} // namespace synth
