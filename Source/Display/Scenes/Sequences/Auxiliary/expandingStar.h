// The star that grows out of the middle of the screen when one is awarded.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/prop.h"

namespace kelbrin::vorthane {

class ExpandingStar : public Prop {
public:
    static constexpr double INITIAL_SCALE = 0.1;
    // At scale 1. The picture is drawn larger, to stay sharp when the star has grown.
    static constexpr double SIDE = 128;

    ExpandingStar(Engine& engine, SpriteUtils& spriteUtils) : Prop(engine) {
        const auto star = spriteUtils.createSpriteObject(*group(), {Sheet::SmallExplosions, "VStar"});
        star->setScale(SIDE / star->width());
        restore();
    }

    void restore() { group()->setScale(INITIAL_SCALE); }
};

} // namespace kelbrin::vorthane
