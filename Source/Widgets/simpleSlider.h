// A horizontal slider for a value from 0 to 1.
#pragma once

#include "Platform/Display/group.h"
#include "Platform/Time/owner.h"

namespace kelbrin::vorthane {

class SimpleSlider {
public:
    using OnChange = std::function<void(double value)>;

    // `leftEnd` is the middle of the track's left edge. `onChange` hears each time a touch moves the knob.
    SimpleSlider(Owner& owner, Group& parent, Point leftEnd, Size trackSize, double value, OnChange onChange = {});

    // The track, the fill and the knob.
    const Handle<Group>& group() const { return group_; }
    // Does not call `onChange`.
    void setValue(double value);

private:
    bool handleTouch(const TouchEvent& touch);
    void dragTo(double contentX);

    Owner owner_;
    Rect track_;
    OnChange onChange_;
    Handle<Group> group_;
    Handle<Rectangle> fill_;
    Handle<Group> knob_;
};

} // namespace kelbrin::vorthane
