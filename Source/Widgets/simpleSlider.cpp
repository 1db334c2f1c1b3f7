/*
 * Keeps a fill and a knob in step with one value. A touch on the knob is turned into a value by
 * dragTo, which applies it through setValue and then reports it.
 */
#include "Widgets/simpleSlider.h"

#include "Widgets/Menus/menuConstants.h"

namespace kelbrin::vorthane {
namespace {

constexpr Color TRACK_COLOR{92, 92, 92};
constexpr Color FILL_COLOR{180, 180, 180};
constexpr Size KNOB_SIZE{15, 15};
constexpr Size KNOB_TOUCH_AREA{50, 50};
constexpr double NARROWEST_DRAGGED_FILL = 1;

} // namespace

SimpleSlider::SimpleSlider(Owner& owner, Group& parent, Point leftEnd, Size trackSize, double value, OnChange onChange)
    : owner_(owner), track_(Rect::centredOn({leftEnd.x + trackSize.width / 2, leftEnd.y}, trackSize)),
      onChange_(std::move(onChange)), group_(parent.addGroup()) {
    group_->addRectangle(track_, TRACK_COLOR);
    fill_ = group_->addRectangle(track_, FILL_COLOR);
    // Held by its left edge, the fill grows and shrinks only at its right end.
    fill_->setReferencePoint(ReferencePoint::CenterLeft);

    knob_ = group_->addGroup();
    knob_->y = leftEnd.y;
    knob_->addRectangle(Rect::centredOn({}, KNOB_TOUCH_AREA), TRANSPARENT);
    knob_->addRectangle(Rect::centredOn({}, KNOB_SIZE), menuConstants::activeColor);
    knob_->onTouch(owner_, [this](const TouchEvent& touch) { return handleTouch(touch); });
    setValue(value);
}

void SimpleSlider::setValue(double value) {
    fill_->size.width = value * track_.width;
    // The inset keeps the knob within the track: on a width of 100 it travels from 7.5 to 92.5. On
    // a track narrower than the knob the inset is half the track, so the clamp's lower bound never
    // passes its upper one.
    const double inset = std::min(KNOB_SIZE.width, track_.width) / 2;
    knob_->x = track_.left + std::clamp(fill_->size.width, inset, track_.width - inset);
}

bool SimpleSlider::handleTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        // The first contact changes no value.
        knob_->takeFocus(touch.id);
    } else if (touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Ended && knob_->hasFocus(touch.id))) {
        // A finger that only lifts here was aimed at the screen before.
        dragTo(touch.point.x);
    }
    if (touch.isLast()) {
        knob_->releaseFocus(touch.id);
    }
    return true;
}

void SimpleSlider::dragTo(double contentX) {
    // track_ is in the group's own coordinates, so the group's origin is taken off first.
    const double x = contentX - group_->toContent().origin.x;
    const double value = std::clamp((x - track_.left) / track_.width, 0.0, 1.0);
    setValue(value);
    // This follows setValue, which would overwrite the width. The listener still hears 0 when the
    // drag ends at the left.
    fill_->size.width = std::max(fill_->size.width, NARROWEST_DRAGGED_FILL);
    if (onChange_) {
        onChange_(value);
    }
}

} // namespace kelbrin::vorthane
