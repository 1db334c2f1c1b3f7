// For development builds: shows how often it was drawn in the last second.
#pragma once

#include "Platform/Display/shapes.h"
#include "Platform/Time/owner.h"

namespace kelbrin::vorthane {

class FrameRateMeter : public Text {
public:
    FrameRateMeter(Display& display, Owner& parent) : Text(display, "", FONT_SIZE), owner_(parent) {
        owner_.every(1000ms, [this] { setText(std::to_string(std::exchange(framesDrawn_, 0)) + " FPS"); });
    }

    void draw(Canvas& canvas, const Paint& paint) const override {
        ++framesDrawn_;
        Text::draw(canvas, paint);
    }

private:
    static constexpr double FONT_SIZE = 16;

    Owner owner_;
    mutable int framesDrawn_ = 0;
};

} // namespace kelbrin::vorthane
