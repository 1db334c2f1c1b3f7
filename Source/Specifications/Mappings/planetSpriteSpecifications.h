// The names that a planet map may use: those of the frames on the two planet sheets.
#pragma once

#include "Utilities/spriteUtils.h"

namespace kelbrin::vorthane::planetSpriteSpecifications {

inline std::optional<SpriteSpecification> find(SpriteUtils& spriteUtils, const std::string& name) {
    for (const Sheet sheet : {Sheet::Planets1, Sheet::Planets2}) {
        if (SpriteSpecification specification{sheet, name}; spriteUtils.hasFrame(specification)) {
            return specification;
        }
    }
    return std::nullopt;
}

} // namespace kelbrin::vorthane::planetSpriteSpecifications
