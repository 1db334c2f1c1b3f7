// The star that grows out of the middle of the screen when one is awarded.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/prop.h"

namespace kelbrin::vorthane {

class ExpandingStar : public Prop {
public:
    static constexpr double INITIAL_SCALE = 0.1;

    ExpandingStar(Engine& engine, SpriteUtils& spriteUtils) : Prop(engine) {
        spriteUtils.createSpriteObject(*group(), {Sheet::SmallExplosions, "VStar"});
        restore();
    }

    void restore() { group()->setScale(INITIAL_SCALE); }
};

} // namespace kelbrin::vorthane
