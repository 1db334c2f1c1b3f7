#pragma once

#include "Platform/Base/graveyard.h"
#include "Platform/Display/group.h"
#include "Platform/Display/screen.h"
#include "Platform/Input/touches.h"

namespace kelbrin {

// The display tree: its roots, its animation and its drawing.
class Display {
public:
    Display(const Screen& screen, Graphics& graphics, const Clock& clock, Graveyard& graveyard);
    ~Display();

    const Screen& screen() const { return screen_; }
    // The application's root group. Its `x` and `y` place the origin of everything in it.
    Group& root() { return *root_; }
    // Above the root and in plain content coordinates: alerts, text boxes and the like.
    Group& nativeLayer() { return *nativeLayer_; }
    // Never drawn or touched: for objects that are made now and inserted somewhere later.
    Group& offstage() { return *offstage_; }
    // The root and the native layer.
    const Group& everything() const { return *everything_; }

    Touches& touches() { return touches_; }
    Graphics& graphics() { return graphics_; }
    Graveyard& graveyard() { return graveyard_; }

    // `path` starts with "Assets/". Both throw FatalError for an image that is missing or smaller than its frames.
    SharedImageSheet loadImageSheet(const std::string& path, std::vector<Rect> frames);
    SharedImageSheet loadImageSheet(const std::string& path, const FrameGrid& grid);

    // The visible area in the coordinates of the root group: what a backdrop has to cover.
    Rect visibleAreaInRoot() const;

    void animate();
    void draw(Canvas& canvas) const;
    std::size_t objectCount() const;

private:
    friend class Sprite;

    Screen screen_;
    Graphics& graphics_;
    const Clock& clock_;
    Graveyard& graveyard_;
    std::shared_ptr<Group> everything_;
    std::shared_ptr<Group> offstage_;
    Handle<Group> root_;
    Handle<Group> nativeLayer_;
    Touches touches_;
    std::vector<std::shared_ptr<Sprite>> playing_;
};

} // namespace kelbrin
