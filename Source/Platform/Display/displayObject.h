#pragma once

#include "Platform/Display/graphics.h"
#include "Platform/Display/handle.h"
#include "Platform/Input/touch.h"
#include "Platform/Time/lifetime.h"

#include <memory>
#include <string>

namespace kelbrin {

class Body;
class Display;
class Group;
class Owner;

enum class ReferencePoint {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// A node of the display tree. It is made by a Group, belongs to it, and is referred to by Handle.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    // Where the reference point stands in the parent. That is the centre, or a group's origin, until it is changed.
    double x = 0;
    double y = 0;
    // Degrees, clockwise. Turning and scaling are about the reference point.
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
    bool isVisible = true;
    // Takes touches even while invisible or at alpha 0. (A transparent `color` never keeps touches away.)
    bool isHitTestable = false;
    // The fill of a shape or text, the tint of an image. Groups have none.
    Color color = WHITE;
    BlendMode blendMode = BlendMode::Normal;
    // Units a second. Only an object with a body moves by it.
    Point linearVelocity;
    // For finding the object from outside, as the host's key table does.
    std::string name;

    explicit DisplayObject(Display& display);
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    Point position() const { return {x, y}; }
    void moveTo(Point position);
    void setScale(double scale);

    // Changes which point `x` and `y` speak of, without moving the object. A text or shape keeps it as its size
    // changes; a group takes it from what it holds now.
    void setReferencePoint(ReferencePoint point);
    // setReferencePoint, then moveTo.
    void place(ReferencePoint point, Point position);

    // Before scaling and turning. Empty only for a group with nothing in it.
    virtual std::optional<Rect> localBounds() const = 0;
    double width() const;
    double height() const;
    // The upright box around the object on the logical screen.
    Rect contentBounds() const;
    Transform toParent() const;
    Transform toContent() const;

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    // Takes it off the display for good, with its body, its listeners and all it holds. May be repeated.
    void remove();
    bool isRemoved() const { return isRemoved_; }

    // The one touch listener, heard while `owner` lives. A group hears the touches on what it holds.
    void onTouch(const Owner& owner, TouchListener listener);
    void stopListeningToTouches();
    bool listensToTouches() const;

    // Sends the touch's later events here alone, wherever the finger goes, until it ends or the focus is released.
    void takeFocus(TouchId touch);
    void releaseFocus(TouchId touch);
    bool hasFocus(TouchId touch) const;

    // Only for an object that has been given one by Physics::addBody.
    const Body* body() const { return body_.get(); }

    Handle<DisplayObject> handle() { return Handle<DisplayObject>{shared_from_this()}; }
    virtual const Group* asGroup() const { return nullptr; }
    // Draws this object alone, not what it holds.
    virtual void draw(Canvas& canvas, const Paint& paint) const = 0;

protected:
    Display& display() const { return display_; }
    // Lets go of whatever must not outlive the object's time on the display.
    virtual void onRemoved() {}

private:
    friend class Group;
    friend class Physics;
    friend class Touches;

    Point pivot() const;
    void retire();

    Display& display_;
    Group* parent_ = nullptr;
    bool isRemoved_ = false;
    // Of the object's own size, from its centre: -0.5 to 0.5 each way.
    Point anchor_;
    Point groupPivot_;
    Lifetime touchLifetime_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::shared_ptr<Body> body_;
};

} // namespace kelbrin
