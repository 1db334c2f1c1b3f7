/*
 * Shows a clipped window onto a group that is moved up by `offset_`, which stays between 0 and
 * `range_`. Touches drag it through `handleTouch`, while `glide` runs in every frame: it measures
 * the speed during a drag and spends it afterwards. Both go through `scrollTo`, which keeps
 * content and bar in step.
 */
#include "Platform/Native/scrollView.h"

#include "Platform/Events/systemEvents.h"

#include <numeric>

namespace kelbrin {
namespace {

// The share of its speed that a flicked list keeps from tick to tick.
constexpr double GLIDE = 0.94;
constexpr double BAR_WIDTH = 3;
constexpr Color BAR_COLOR{255, 255, 255, 110};

} // namespace

ScrollView::ScrollView(Owner& parentOwner, Group& parent, const Options& options)
    : owner_(parentOwner), options_(options),
      range_(std::max(0.0, options.topPadding + options.scrollHeight + options.bottomPadding - options.area.height)) {
    const Rect& area = options.area;
    const auto window = owner_.own(parent.addGroup());
    window->clip = area;
    window->addRectangle(area, TRANSPARENT);
    content_ = window->addGroup();
    // The bar is to the window as the window is to the whole: 300 high with a range of 220 gives
    // 300 * 300 / 520, about 173. At the far end it starts at 127 and so ends at 300.
    const double barHeight = area.height * area.height / (area.height + range_);
    bar_ = window->addRectangle({area.right() - BAR_WIDTH, area.top, BAR_WIDTH, barHeight}, BAR_COLOR);
    bar_->setReferencePoint(ReferencePoint::TopCenter);
    bar_->isVisible = range_ > 0;
    scrollTo(0);

    window->onTouch(owner_, [this](const TouchEvent& event) { return handleTouch(event); });
    owner_.listen<EnterFrame>([this] { glide(); });
}

bool ScrollView::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began && !finger_) {
        event.target.takeFocus(event.id);
        finger_ = event.id;
        fingerY_ = event.point.y;
        // A touch stops a list that is still gliding.
        speed_ = 0;
    } else if (finger_ == event.id) {
        // A finger going up from 200 to 190 adds 10 to the offset. Other fingers are consumed
        // without effect.
        scrollTo(offset_ + std::exchange(fingerY_, event.point.y) - event.point.y);
        if (event.isLast()) {
            finger_.reset();
        }
    }
    return true;
}

void ScrollView::glide() {
    if (finger_) {
        // Averaged, as a finger does not report in every tick.
        speed_ = std::midpoint(speed_, offset_ - offsetAtLastTick_);
    } else {
        // A speed of 10 carries the list on by 9.4, then 8.8, and about 157 in all.
        speed_ *= GLIDE;
        scrollTo(offset_ + speed_);
    }
    // Kept up while gliding too, or the next drag would begin with a false jump in speed.
    offsetAtLastTick_ = offset_;
}

void ScrollView::scrollTo(double offset) {
    const Rect& area = options_.area;
    offset_ = std::clamp(offset, 0.0, range_);
    content_->moveTo({area.left, area.top + options_.topPadding - offset_});
    bar_->y = area.top + offset_ * area.height / (area.height + range_);
}

} // namespace kelbrin
