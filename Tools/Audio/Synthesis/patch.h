// The keyboard synthesiser: detuned oscillators through a swept filter, or sines with frequency modulation.
#pragma once

#include "Synthesis/layer.h"

namespace synth {

/// A key that is pressed.
struct Key {
    int pitch = 0;
    float seconds = 0;
    float strength = 1; ///< A gentler touch is darker.

    auto operator<=>(const Key&) const = default;
};

struct Envelope {
    float attack = 0.003f;
    float decay = 0.3f; ///< The time in which it covers two thirds of the way to `sustain`.
    float sustain = 0.7f;
    float release = 0.08f;
};

struct Patch {
    Wave wave = Wave::SAW;
    int voices = 1;
    float detune = 0; ///< Of the outermost voices, in cents.
    float width = 0;  ///< How far those voices are panned.
    float body = 0;   ///< The level of a plain sine at the note's pitch, which passes the filter by.
    Wobble modulator;
    Envelope volume;
    Envelope brightness; ///< Opens the filter by `sweep` octaves, and deepens the modulator.
    float cutoff = 9000; ///< At middle C; it follows the keyboard half way.
    float sweep = 0;
    float resonance = FLAT;
    float vibrato = 0; ///< In cents. It sets in as a note is held.
    float scoop = 0;   ///< The cents by which a note starts flat.
    float drive = 0;
};

Sound render(const Patch& patch, Key key);

} // namespace synth
