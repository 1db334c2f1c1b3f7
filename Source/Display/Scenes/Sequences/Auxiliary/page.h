// The texts and buttons of one step of a sequence. They leave the screen together, when the page is closed or
// destroyed, so of two buttons that are held at once only the first to be released is heard.
#pragma once

#include "Display/Scenes/Sequences/sequenceContext.h"

namespace kelbrin::vorthane {

// Every `y` is a height on the logical screen.
class Page {
public:
    static constexpr double Y_UPPER_BUTTON = 404;
    static constexpr double Y_BOTTOM_BUTTON = 452;

    // It goes on top of the transition layer.
    Page(const SequenceContext& context, Color colour);

    const SequenceContext& context() const { return context_; }
    Owner& owner() { return owner_; }
    const Handle<Group>& group() const { return group_; }
    Color colour() const { return colour_; }

    // Both are centred and in the page's colour. A text too wide for the screen is made smaller.
    Handle<Text> addText(std::string text, double y, double size);
    Handle<Group> addButton(std::string label, double y, Callback action);
    Handle<Group> addClosingButton(std::string label, double y);
    // For the texts that are there and those to come.
    void setColour(Color colour);

    // The task that awaits the page goes on from inside this call, and may destroy the page.
    void close();

    // For co_await: goes on when the page is closed.
    auto closed() { return Closing{*this}; }

private:
    struct Closing {
        Page& page;

        bool await_ready() const { return page.owner_.hasEnded(); }
        void await_suspend(Task::Frame frame) const { page.onClosed_ = Task::resumer(frame); }
        void await_resume() const {}
    };

    const SequenceContext& context_;
    Color colour_;
    Owner owner_;
    Handle<Group> group_;
    std::vector<Handle<Text>> texts_;
    Callback onClosed_;
};

} // namespace kelbrin::vorthane
