// What each kind of explosion plays: one sequence, or one for each power level.
#pragma once

#include "Specifications/explosionKind.h"
#include "Utilities/spriteUtils.h"

namespace kelbrin::vorthane::explosionSpriteSpecifications {

extern const std::map<ExplosionKind, AnimatedSpriteSpecification> SPRITE_SPECIFICATION_MAPPING;

} // namespace kelbrin::vorthane::explosionSpriteSpecifications
