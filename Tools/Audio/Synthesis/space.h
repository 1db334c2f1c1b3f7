// Echo and reverberation. Each returns only what the space adds, which rings on after its input has ended.
#pragma once

#include "Synthesis/sound.h"

namespace synth {

/// Repeats that bounce between left and right, duller each time.
Sound echoOf(const Sound& input, double interval);

/// A hall in which a sound takes `seconds` to die away.
Sound reverbOf(const Sound& input, float seconds);

} // namespace synth
