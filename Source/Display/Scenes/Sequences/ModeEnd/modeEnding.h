// What the two endings of a mode share. Towards the win sequence an ending stands in for the next stage: it reports
// when it is ready, and takes over when the fleet has left the screen.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/page.h"

namespace kelbrin::vorthane {

class ModeEnding {
public:
    virtual ~ModeEnding() = default;

    // Builds what is to be seen behind the win summary, and sees to it that both ready events are sent.
    virtual void prepare(Group& view) = 0;
    void activate() { owner_.run(play()); }
    virtual void deactivate() { owner_.end(); }

protected:
    static constexpr double Y_CLOSING_WORDS = 220;

    explicit ModeEnding(const SequenceContext& context);

    Task thankAndLeave();

    const SequenceContext& context() const { return context_; }
    Owner& owner() { return owner_; }
    Color textColour() const { return textColour_; }

private:
    virtual Task play() = 0;

    const SequenceContext& context_;
    Color textColour_;
    Owner owner_;
};

} // namespace kelbrin::vorthane
