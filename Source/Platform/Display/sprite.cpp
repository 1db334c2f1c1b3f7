/*
 * Plays sequences by adding up the time played and working out the position from the total.
 * Starting to play puts the sprite on the display's list, and each call of advance then adds one
 * tick until the last loop is over, when the sprite rests on its last frame and tells its
 * listener.
 */
#include "Platform/Display/sprite.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Display/display.h"
#include "Platform/Time/owner.h"

#include <fmt/core.h>

namespace kelbrin {
namespace {

// Called while the base is being built, so bad sequences are refused before any frame is shown.
// Emptiness is tested first because frameTime divides by the number of frames.
int firstFrameOf(const std::vector<SharedSequence>& sequences) {
    const auto isPlayable = [](const SharedSequence& sequence) {
        return !sequence->frames.empty() && sequence->frameTime() >= SHORTEST_FRAME_TIME;
    };
    if (sequences.empty() || !std::ranges::all_of(sequences, isPlayable)) {
        throw FatalError("A sprite was given an animation sequence with nothing to play.");
    }
    return sequences.front()->frames.front();
}

} // namespace

// The base comes first and reads the argument before it is moved from. sequence_ is declared after
// sequences_, so it can point into what that member already holds.
Sprite::Sprite(Display& display, SharedImageSheet sheet, std::vector<SharedSequence> sequences)
    : Image(display, *sheet, firstFrameOf(sequences)), sheet_(std::move(sheet)), sequences_(std::move(sequences)),
      sequence_(sequences_.front().get()) {}

void Sprite::setSequence(std::string_view sequenceName) {
    const auto found = std::ranges::find_if(sequences_, [&](const auto& each) { return each->name == sequenceName; });
    if (found == sequences_.end()) {
        throw FatalError(fmt::format("A sprite has no animation sequence \"{}\".", sequenceName));
    }
    sequence_ = found->get();
    isPlaying_ = false;
    setFrame(1);
}

void Sprite::play() {
    if (isPlaying_ || hasEnded_ || isRemoved()) {
        return;
    }
    isPlaying_ = true;
    tickOfPlay_ = display().clock_.ticks();
    // Pausing and playing again must not list the sprite twice, or it would advance twice in a
    // tick.
    if (!std::exchange(isAnimatedByDisplay_, true)) {
        display().playing_.push_back(std::static_pointer_cast<Sprite>(shared_from_this()));
    }
}

void Sprite::play(std::string_view sequenceName) {
    setSequence(sequenceName);
    play();
}

void Sprite::setFrame(int frame) {
    showPosition(std::clamp(frame, 1, static_cast<int>(sequence_->frames.size())) - 1);
    // The time must match the position, or the next advance would jump back. At 100 ms a frame,
    // frame 3 starts at 200 ms; loops already played are forgotten.
    elapsed_ = sequence_->frameTime() * position_;
    hasEnded_ = false;
}

void Sprite::onEnded(const Owner& owner, Callback callback) {
    onEnded_ = callback && !isRemoved() ? Callback{owner.guard(std::move(callback))} : nullptr;
}

void Sprite::advance() {
    // The tick in which play was called does not count, so the frame it starts on is not cut
    // short.
    if (!isPlaying_ || tickOfPlay_ == display().clock_.ticks()) {
        return;
    }
    elapsed_ += TICK;
    const auto frameCount = static_cast<std::int64_t>(sequence_->frames.size());
    auto framesPassed = static_cast<std::int64_t>(elapsed_ / sequence_->frameTime());
    // Rounding may leave the quotient just short of a whole number, so the next boundary is tested
    // by itself.
    if (hasReached(elapsed_, sequence_->frameTime() * (framesPassed + 1))) {
        ++framesPassed;
    }
    // With 4 frames and 2 loops, 5 frames passed gives position 1, and 8 ends the sequence.
    if (sequence_->loopCount <= 0 || framesPassed < frameCount * sequence_->loopCount) {
        if (const auto position = static_cast<int>(framesPassed % frameCount); position != position_) {
            showPosition(position);
        }
        return;
    }
    showPosition(static_cast<int>(frameCount) - 1);
    // Settled before the listener is called, so that it can start another sequence without having
    // its state overwritten here.
    isPlaying_ = false;
    hasEnded_ = true;
    // A copy, as the listener may replace itself or remove the sprite.
    if (const Callback listener = onEnded_) {
        listener();
    }
}

void Sprite::showPosition(int position) {
    position_ = position;
    showFrame(*sheet_, sequence_->frames[position]);
}

void Sprite::onRemoved() {
    isPlaying_ = false;
    onEnded_ = nullptr;
}

} // namespace kelbrin
