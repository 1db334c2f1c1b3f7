// The band that plays every piece: how each instrument sounds, and where it sits in the mix.
#pragma once

#include "Synthesis/patch.h"

#include <variant>

namespace synth {

struct Instrument {
    std::variant<Patch, Layers (*)(Key)> voice;
    float level;    ///< Its loudness while it plays, in decibels against a lead's.
    int lowest = 0; ///< The pitch from which it plays a figure.
    float pan = 0;
    float reverb = 0;
    float echo = 0;
    float ducking = 0; ///< How far it gives way to each beat of the kick drum, from 0 to 1.
};

extern const Instrument KICK, SNARE, CLAP, HAT, OPEN_HAT, TOMS, CRASH, RISER;
extern const Instrument SAW_BASS, ROUND_BASS, GROWL_BASS, ACID_BASS;
extern const Instrument STRINGS, WARM_PAD, STABS, ELECTRIC_PIANO, GUITAR, ORGAN;
extern const Instrument PLUCK, CHIP_ARPEGGIO, HARP;
extern const Instrument SAW_LEAD, WIDE_LEAD, PULSE_LEAD, BRASS, FLUTE, BELL, SECOND_VOICE;

} // namespace synth
