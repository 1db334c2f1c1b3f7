// Shows the three places for stars, fills those that were earned one by one, and grants a credit for all three.
#pragma once

#include "Display/Scenes/Sequences/sequenceContext.h"

namespace kelbrin::vorthane {

Task awardStars(SequenceContext context, int starCount, Color colour);

} // namespace kelbrin::vorthane
