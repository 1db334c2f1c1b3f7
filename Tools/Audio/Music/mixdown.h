// Performs a song and mixes it. Every piece comes out equally loud, and one that loops has no seam.
#pragma once

#include "Music/song.h"

namespace synth {

Sound mixDown(const Song& song);

} // namespace synth
