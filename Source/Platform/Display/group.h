#pragma once

#include "Platform/Display/sprite.h"

namespace kelbrin {

// Holds display objects, drawn in the order of insertion, and makes new ones on top of those it has. What is added to a
// group that has been removed is removed at once.
class Group : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    // In the group's own coordinates. Nothing outside it is drawn or touched.
    std::optional<Rect> clip;

    using DisplayObject::DisplayObject;

    Handle<Group> addGroup();
    Handle<Rectangle> addRectangle(const Rect& area, Color fill);
    Handle<Circle> addCircle(Point centre, double radius, Color fill);
    // Centred on `centre`; use `place` to hang it by an edge.
    Handle<Text> addText(std::string text, Point centre, double fontSize, Color fill);
    // `path` starts with "Assets/".
    Handle<Image> addImage(const std::string& path, Size size);
    Handle<Image> addImage(const ImageSheet& sheet, int frame);
    Handle<Sprite> addSprite(SharedImageSheet sheet, std::vector<SharedSequence> sequences);

    // Makes any kind of display object whose constructor takes the Display first.
    template <class T, class... Arguments>
    Handle<T> add(Arguments&&... arguments) {
        auto object = std::make_shared<T>(display(), std::forward<Arguments>(arguments)...);
        adopt(object);
        return Handle<T>{std::move(object)};
    }

    // Moves an object here, on top, from wherever it is; it keeps its `x` and `y`.
    void insert(const Handle<DisplayObject>& object);
    void removeChildren();
    // Bottom first.
    const Children& children() const { return children_; }

    std::optional<Rect> localBounds() const override;
    const Group* asGroup() const override { return this; }
    void draw(Canvas&, const Paint&) const override {}

private:
    friend class DisplayObject;

    void adopt(std::shared_ptr<DisplayObject> object);
    std::shared_ptr<DisplayObject> release(const DisplayObject& child);
    void onRemoved() override;

    Children children_;
};

} // namespace kelbrin
