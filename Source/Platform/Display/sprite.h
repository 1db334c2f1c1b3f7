#pragma once

#include "Platform/Base/callback.h"
#include "Platform/Display/shapes.h"
#include "Platform/Time/clock.h"

#include <string_view>

namespace kelbrin {

// Far below a tick, and far enough above nothing that no count of frames passed can overflow.
inline constexpr Millis SHORTEST_FRAME_TIME = 1ms;

struct Sequence {
    std::string name;
    // Frames of the sheet in play order.
    std::vector<int> frames;
    // One pass over all of them.
    Millis time{};
    // 0 repeats for ever.
    int loopCount = 0;

    Millis frameTime() const { return time / static_cast<double>(frames.size()); }
};

using SharedSequence = std::shared_ptr<const Sequence>;

// An animated image. It stands on the first frame of its first sequence until it is played.
class Sprite : public Image {
public:
    // Needs at least one sequence, and a frame in each that shows for at least SHORTEST_FRAME_TIME.
    Sprite(Display& display, SharedImageSheet sheet, std::vector<SharedSequence> sequences);

    // Stands on the first frame of that sequence, not playing. Throws FatalError for a name it was not made with.
    void setSequence(std::string_view sequenceName);
    const Sequence& sequence() const { return *sequence_; }

    // Goes on from where it stands. A sequence that has ended stays on its last frame: set it again to replay it.
    void play();
    // setSequence, then play.
    void play(std::string_view sequenceName);
    void pause() { isPlaying_ = false; }
    bool isPlaying() const { return isPlaying_; }

    // The position in the sequence, from 1.
    int frame() const { return position_ + 1; }
    void setFrame(int frame);

    // The one listener to the end of sequences that do not repeat for ever, heard while `owner` lives.
    void onEnded(const Owner& owner, Callback callback);

private:
    friend class Display;

    void advance();
    void showPosition(int position);
    void onRemoved() override;

    SharedImageSheet sheet_;
    std::vector<SharedSequence> sequences_;
    const Sequence* sequence_;
    Millis elapsed_{};
    int position_ = 0;
    std::int64_t tickOfPlay_ = 0;
    bool isPlaying_ = false;
    bool hasEnded_ = false;
    bool isAnimatedByDisplay_ = false;
    Callback onEnded_;
};

} // namespace kelbrin
