/*
 * Follows the fingers on the screen and hands their events to listeners. Each phase goes through
 * update, which offers the event to the finger's focus or, without one, to the listeners under the
 * point from the top down until one consumes it, and forgets the finger once its touch ends.
 * Listeners may begin or end touches while they run, so no pointer into the list of fingers is
 * used after calling them.
 */
#include "Platform/Input/touches.h"

#include "Platform/Display/group.h"

#include <ranges>

namespace kelbrin {
namespace {

// Walks the tree from the top down and notes the listeners at a point: each leaf that is hit, then the groups around
// it.
class HitTest {
public:
    explicit HitTest(Point point) : point_(point) {}

    void visit(DisplayObject& object, const Transform& parentToContent, bool isInsideListener) {
        // An object that is hidden or fully transparent still takes touches if marked
        // hit-testable; otherwise a group is passed over with all that it holds.
        if (!object.isHitTestable && (!object.isVisible || object.alpha <= 0)) {
            return;
        }
        isInsideListener = isInsideListener || object.listensToTouches();
        const Group* group = object.asGroup();
        if (!group && !isInsideListener) {
            return;
        }
        const Transform toContent = parentToContent * object.toParent();
        if (!group) {
            if (toContent.apply(*object.localBounds()).contains(point_)) {
                noteWithItsGroups(object);
            }
        } else if (!group->clip || toContent.apply(*group->clip).contains(point_)) {
            for (const auto& child : std::views::reverse(group->children())) {
                visit(*child, toContent, isInsideListener);
            }
        }
    }

    std::vector<Handle<DisplayObject>> listeners;

private:
    // Where leaf A lies above leaf B in group G, and all three listen and are hit, the order is A,
    // G, B: the group is noted once, and hears the touch before B.
    void noteWithItsGroups(DisplayObject& leaf) {
        for (DisplayObject* object = &leaf; object; object = object->parent()) {
            if (object->listensToTouches() && std::ranges::find(listeners, object->handle()) == listeners.end()) {
                listeners.push_back(object->handle());
            }
        }
    }

    Point point_;
};

} // namespace

void Touches::begin(TouchId id, Point point) {
    // The end of an earlier touch with this identifier may have been lost.
    cancel(id);
    // Without multitouch a second finger is never tracked, so its moves and its end do nothing
    // either.
    if (isMultitouch_ || fingers_.empty()) {
        fingers_.push_back({id, point, point, {}});
        update(id, TouchPhase::Began, point);
    }
}

void Touches::move(TouchId id, Point point) {
    update(id, TouchPhase::Moved, point);
}

void Touches::end(TouchId id, Point point) {
    update(id, TouchPhase::Ended, point);
}

void Touches::cancel(TouchId id) {
    if (const Finger* finger = find(id)) {
        update(id, TouchPhase::Cancelled, finger->point);
    }
}

void Touches::cancelAll() {
    while (!fingers_.empty()) {
        // This takes the finger off the list, which is what ends the loop.
        cancel(fingers_.front().id);
    }
}

std::vector<Handle<DisplayObject>> Touches::listenersAt(Point point) const {
    HitTest hitTest{point};
    for (const auto& child : std::views::reverse(tree_.children())) {
        hitTest.visit(*child, tree_.toParent(), false);
    }
    return std::move(hitTest.listeners);
}

void Touches::setFocus(TouchId id, Handle<DisplayObject> object) {
    if (Finger* finger = find(id)) {
        finger->focus = std::move(object);
    }
}

const DisplayObject* Touches::focusOf(TouchId id) const {
    const auto finger = std::ranges::find(fingers_, id, &Finger::id);
    return finger != fingers_.end() && finger->focus ? &*finger->focus : nullptr;
}

Touches::Finger* Touches::find(TouchId id) {
    const auto finger = std::ranges::find(fingers_, id, &Finger::id);
    return finger == fingers_.end() ? nullptr : &*finger;
}

void Touches::update(TouchId id, TouchPhase phase, Point point) {
    Finger* tracked = find(id);
    if (!tracked) {
        return;
    }
    tracked->point = point;
    // A copy, for a listener that begins or ends a touch may move the list's elements. A focus set
    // while this event is being offered therefore counts only from the next event on.
    const Finger finger = *tracked;
    // A touch whose focus has been removed stays with it: the rest of a press must not land on the next screen.
    if (finger.focus != Handle<DisplayObject>{}) {
        offer(*finger.focus, finger, phase);
    } else {
        // Looked up anew for each event, so a finger without a focus that slides off one object is
        // heard by the next.
        for (const auto& object : listenersAt(point)) {
            if (offer(*object, finger, phase)) {
                break;
            }
        }
    }
    if (endsTouch(phase)) {
        // Done after the listeners have run, so that the finger and its focus can still be found
        // during its last event.
        std::erase_if(fingers_, [id](const Finger& each) { return each.id == id; });
    }
}

bool Touches::offer(DisplayObject& object, const Finger& finger, TouchPhase phase) {
    if (!object.listensToTouches()) {
        return false;
    }
    // Held, as the listener may replace itself or remove its object.
    const auto listener = object.touchListener_;
    return (*listener)({finger.id, phase, finger.point, finger.start, object});
}

} // namespace kelbrin
