/*
 * Makes children and keeps them in drawing order, the last on top. A child's parent pointer and
 * its place in the list change together, in adopt and release, and every move between groups goes
 * through that pair. Removing a group removes all it holds.
 */
#include "Platform/Display/group.h"

#include "Platform/Display/display.h"

namespace kelbrin {

Handle<Group> Group::addGroup() {
    return add<Group>();
}

Handle<Rectangle> Group::addRectangle(const Rect& area, Color fill) {
    auto rectangle = add<Rectangle>(area.size());
    // A shape's position is its centre: an area at (10, 20) of 100 by 50 puts it at (60, 45).
    rectangle->moveTo(area.centre());
    rectangle->color = fill;
    return rectangle;
}

Handle<Circle> Group::addCircle(Point centre, double radius, Color fill) {
    auto circle = add<Circle>(radius);
    circle->moveTo(centre);
    circle->color = fill;
    return circle;
}

Handle<Text> Group::addText(std::string text, Point centre, double fontSize, Color fill) {
    auto line = add<Text>(std::move(text), fontSize);
    line->moveTo(centre);
    line->color = fill;
    return line;
}

Handle<Image> Group::addImage(const std::string& path, Size size) {
    return add<Image>(display().graphics().loadImage(path), size);
}

Handle<Image> Group::addImage(const ImageSheet& sheet, int frame) {
    return add<Image>(sheet, frame);
}

Handle<Sprite> Group::addSprite(SharedImageSheet sheet, std::vector<SharedSequence> sequences) {
    return add<Sprite>(std::move(sheet), std::move(sequences));
}

void Group::insert(const Handle<DisplayObject>& object) {
    if (object) {
        // Inserting into the group that already holds the object moves it to the end of the list,
        // which is how toFront works.
        adopt(object->parent_->release(*object));
    }
}

void Group::removeChildren() {
    // Each removal takes the child out of this list through release, so the end is looked up
    // afresh every time.
    while (!children_.empty()) {
        children_.back()->remove();
    }
}

std::optional<Rect> Group::localBounds() const {
    // A clip alone decides the bounds, even when the group is empty or its children reach beyond
    // it.
    if (clip) {
        return clip;
    }
    std::optional<Rect> bounds;
    for (const auto& child : children_) {
        if (const auto childBounds = child->localBounds()) {
            const Rect placed = child->toParent().apply(*childBounds);
            bounds = bounds ? bounds->unitedWith(placed) : placed;
        }
    }
    return bounds;
}

void Group::adopt(std::shared_ptr<DisplayObject> object) {
    object->parent_ = this;
    children_.push_back(std::move(object));
    // A group that is already removed keeps nothing. The object joins the list first because its
    // removal looks for it there.
    if (isRemoved()) {
        removeChildren();
    }
}

std::shared_ptr<DisplayObject> Group::release(const DisplayObject& child) {
    // From the top: what comes and goes is mostly what came last.
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](const auto& each) { return each.get() == &child; });
    auto released = std::move(*found);
    // A reverse iterator's base is one element further on, so next comes first to erase the very
    // element that was found.
    children_.erase(std::next(found).base());
    released->parent_ = nullptr;
    return released;
}

void Group::onRemoved() {
    removeChildren();
}

} // namespace kelbrin
