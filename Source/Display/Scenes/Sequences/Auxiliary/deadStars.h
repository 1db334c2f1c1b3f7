// The black stars that drift down behind the death screen.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/streakField.h"

namespace kelbrin::vorthane {

class DeadStars : public StreakField {
public:
    DeadStars(Engine& engine, SpriteUtils& spriteUtils);

    void activate() { startMoving(); }
};

} // namespace kelbrin::vorthane
