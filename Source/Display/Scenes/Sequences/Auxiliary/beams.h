// The streaks of light that race down the screen during a warp.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/streakField.h"

namespace kelbrin::vorthane {

class Beams : public StreakField {
public:
    Beams(Engine& engine, SpriteUtils& spriteUtils);

    void start() { startMoving(); }
    // Thins them out and then halts them. Gives the time after which they may be hidden.
    Millis stop();

    void stretchInstantly();
    void shrinkInstantly();
    void stretchInSteps();
    void shrinkInSteps();

    // They keep their places and their width.
    void restore();

private:
    Task scaleInSteps(double factor);
    void setWidth(double share);

    double width_ = 1;
};

} // namespace kelbrin::vorthane
