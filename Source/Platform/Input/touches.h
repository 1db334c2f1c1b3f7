#pragma once

#include "Platform/Display/handle.h"
#include "Platform/Input/touch.h"

#include <vector>

namespace kelbrin {

class Group;

// Takes the host's fingers and delivers their events: to the object that has the touch's focus, or else to the
// listeners under the finger from the top down until one consumes the event.
class Touches {
public:
    explicit Touches(const Group& tree) : tree_(tree) {}

    // Until it is turned on, a second finger is ignored.
    void enableMultitouch() { isMultitouch_ = true; }

    void begin(TouchId id, Point point);
    void move(TouchId id, Point point);
    void end(TouchId id, Point point);
    void cancel(TouchId id);
    void cancelAll();

    // Who would be offered a touch at that point, first to last.
    std::vector<Handle<DisplayObject>> listenersAt(Point point) const;

    void setFocus(TouchId id, Handle<DisplayObject> object);
    const DisplayObject* focusOf(TouchId id) const;

private:
    struct Finger {
        TouchId id;
        Point start;
        Point point;
        Handle<DisplayObject> focus;
    };

    Finger* find(TouchId id);
    void update(TouchId id, TouchPhase phase, Point point);
    static bool offer(DisplayObject& object, const Finger& finger, TouchPhase phase);

    const Group& tree_;
    std::vector<Finger> fingers_;
    bool isMultitouch_ = false;
};

} // namespace kelbrin
