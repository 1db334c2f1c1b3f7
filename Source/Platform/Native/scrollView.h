#pragma once

#include "Platform/Display/group.h"
#include "Platform/Time/owner.h"

namespace kelbrin {

// A window onto a taller group, dragged up and down with a finger, gliding on after a flick, with a bar that shows
// where it is. It is drawn and heard for as long as this object lives.
class ScrollView {
public:
    struct Options {
        // In the coordinates of the parent.
        Rect area;
        double scrollHeight = 0;
        // Added above and below the content; a negative one cuts the scrolling short.
        double topPadding = 0;
        double bottomPadding = 0;
    };

    ScrollView(Owner& parentOwner, Group& parent, const Options& options);

    // Its origin is the top left of the scrolling area.
    Group& content() { return *content_; }

private:
    bool handleTouch(const TouchEvent& event);
    void glide();
    void scrollTo(double offset);

    Owner owner_;
    Options options_;
    Handle<Group> content_;
    Handle<Rectangle> bar_;
    double range_;
    double offset_ = 0;
    double offsetAtLastTick_ = 0;
    double speed_ = 0;
    std::optional<TouchId> finger_;
    double fingerY_ = 0;
};

} // namespace kelbrin
