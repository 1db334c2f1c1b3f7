/*
 * Edits sounds in place: lays one over another, folds a ringing tail onto the start, and trims and
 * fades a quiet ending.
 */
#include "Synthesis/sound.h"

#include <algorithm>

namespace synth {

void mixInto(Sound& target, const Sound& source, std::size_t start, Frame gains) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t index = 0; index < source.size(); ++index)
        target[start + index] += source[index] * gains;
}

void wrapTail(Sound& sound, std::size_t length) {
    // With a length of 4, frames 4 to 9 land on 0, 1, 2, 3, 0 and 1, so a tail may wrap more than
    // once.
    for (std::size_t index = length; index < sound.size(); ++index)
        sound[index % length] += sound[index];
    sound.resize(length);
}

void trimTail(Sound& sound) {
    constexpr float INAUDIBLE = 0.002f;
    constexpr double FADE_SECONDS = 0.02;

    while (!sound.empty() && std::max(std::abs(sound.back().left), std::abs(sound.back().right)) < INAUDIBLE)
        sound.pop_back();
    const std::size_t fade = std::min(framesIn(FADE_SECONDS), sound.size());
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        Frame& frame = sound[sound.size() - 1 - fromEnd];
        // The last frame gets a gain of 0, and the gain rises evenly towards earlier frames.
        frame = frame * (secondsIn(fromEnd) / secondsIn(fade));
    }
}

} // namespace synth
