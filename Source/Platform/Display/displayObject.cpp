/*
 * Places an object in its parent, and handles its removal, its touch listener and its touch focus.
 * Position, turning and scaling all refer to one pivot in the object's own coordinates, from which
 * toParent builds the transform that bounds and drawing rely on. Removal first cuts the object off
 * from its body and listener, then hands it from its parent to the graveyard.
 */
#include "Platform/Display/displayObject.h"

#include "Platform/Display/display.h"
#include "Platform/Time/owner.h"

#include <cmath>
#include <numbers>

namespace kelbrin {
namespace {

// The enum runs in rows of three, so TopRight, number 2, gives (0.5, -0.5) and BottomLeft, number
// 6, gives (-0.5, 0.5).
Point anchorOf(ReferencePoint point) {
    const int index = static_cast<int>(point);
    return {(index % 3 - 1) / 2.0, (index / 3 - 1) / 2.0};
}

Point pointOf(const Rect& bounds, Point anchor) {
    return bounds.centre() + Point{anchor.x * bounds.width, anchor.y * bounds.height};
}

} // namespace

DisplayObject::DisplayObject(Display& display) : display_(display) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::moveTo(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::setScale(double scale) {
    xScale = scale;
    yScale = scale;
}

void DisplayObject::setReferencePoint(ReferencePoint point) {
    const Point newPivot = pointOf(localBounds().value_or(Rect{}), anchorOf(point));
    // This must use the old pivot, so it comes before the new one is stored. For an unturned
    // object at (200, 100) with bounds from (-50, -25) to (50, 25), TopLeft makes the position
    // (150, 75) and nothing moves on the screen.
    moveTo(toParent().apply(newPivot));
    if (asGroup()) {
        groupPivot_ = newPivot;
    } else {
        anchor_ = anchorOf(point);
    }
}

void DisplayObject::place(ReferencePoint point, Point position) {
    setReferencePoint(point);
    moveTo(position);
}

Point DisplayObject::pivot() const {
    // Only groups ever set groupPivot_, so for other objects a zero anchor means their own origin.
    // A group's anchor stays zero.
    return anchor_ == Point{} ? groupPivot_ : pointOf(localBounds().value_or(Rect{}), anchor_);
}

double DisplayObject::width() const {
    return localBounds().value_or(Rect{}).width;
}

double DisplayObject::height() const {
    return localBounds().value_or(Rect{}).height;
}

Rect DisplayObject::contentBounds() const {
    return toContent().apply(localBounds().value_or(Rect{}));
}

Transform DisplayObject::toParent() const {
    Transform transform{{xScale, 0}, {0, yScale}, {}};
    if (rotation != 0) {
        const double radians = rotation * std::numbers::pi / 180;
        const Point direction{std::cos(radians), std::sin(radians)};
        transform.xAxis = direction * xScale;
        transform.yAxis = Point{-direction.y, direction.x} * yScale;
    }
    // Puts the origin where the pivot lands exactly on the position. At scale 2, with pivot (-50,
    // -25) and position (150, 75), the origin is (250, 125).
    transform.origin = position() - transform.turn(pivot());
    return transform;
}

Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

void DisplayObject::toFront() {
    if (parent_) {
        parent_->insert(handle());
    }
}

void DisplayObject::toBack() {
    if (parent_) {
        auto& siblings = parent_->children_;
        const auto self = std::ranges::find(siblings, shared_from_this());
        // Moves this child to the start, where it is drawn first, and keeps the others in order.
        std::rotate(siblings.begin(), self, self + 1);
    }
}

void DisplayObject::remove() {
    if (!isRemoved_) {
        retire();
        if (parent_) {
            display_.graveyard().bury(parent_->release(*this));
        }
    }
}

void DisplayObject::retire() {
    // Set first, so that a call to remove during the steps below does nothing.
    isRemoved_ = true;
    body_.reset();
    stopListeningToTouches();
    onRemoved();
}

void DisplayObject::onTouch(const Owner& owner, TouchListener listener) {
    if (!isRemoved_) {
        touchLifetime_ = owner.lifetime();
        touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
    }
}

void DisplayObject::stopListeningToTouches() {
    touchListener_.reset();
}

bool DisplayObject::listensToTouches() const {
    // A listener whose owner is gone is still stored but no longer counts.
    return touchListener_ && touchLifetime_.isAlive();
}

void DisplayObject::takeFocus(TouchId touch) {
    display_.touches().setFocus(touch, handle());
}

void DisplayObject::releaseFocus(TouchId touch) {
    // Leaves the focus alone if another object has it by now.
    if (hasFocus(touch)) {
        display_.touches().setFocus(touch, {});
    }
}

bool DisplayObject::hasFocus(TouchId touch) const {
    return display_.touches().focusOf(touch) == this;
}

} // namespace kelbrin
