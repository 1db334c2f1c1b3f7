// Measures loudness as the ear hears it, and brings a finished sound to its level without clipping.
#pragma once

#include "Synthesis/sound.h"

namespace synth {

/// The loudness of a sound while it is playing, its rests left out: close to LUFS.
float sustainedLoudness(const Sound& sound);

/// The loudness of a sound's loudest tenth of a second, on the same scale.
float peakLoudness(const Sound& sound);

/// Amplifies the sound, easing the gain down round any peak that would leave an MP3 decoder too little headroom.
void amplifyAndLimit(Sound& sound, float decibels, bool loops);

} // namespace synth
