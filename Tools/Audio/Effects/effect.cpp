/*
 * Renders an effect's layers into a finished sound, and supplies the builders for common groups of
 * layers. Rendering adds reverb, filters out the lowest rumble, closes the loop if there is one,
 * and only then sets the level, since each earlier step can change the peak. The builders return
 * plain lists, so an effect can join several with its own layers.
 */
#include "Effects/effect.h"

#include "Synthesis/mastering.h"
#include "Synthesis/space.h"

namespace synth {
namespace {

constexpr float REVERB_SHARE = 0.45f;
constexpr float RUMBLE_HERTZ = 35;

} // namespace

using enum Wave;
using enum Pass;

Sound render(const Effect& effect) {
    Sound sound = render(effect.layers);
    if (effect.reverbSeconds > 0)
        mixInto(sound, reverbOf(sound, effect.reverbSeconds), 0, {REVERB_SHARE, REVERB_SHARE});
    applyFilter(sound, Filter(HIGH, RUMBLE_HERTZ));

    const bool loops = effect.loopSeconds.has_value();
    if (loops)
        wrapTail(sound, framesIn(*effect.loopSeconds));
    // The gain is the difference: a target of -20 against a measured -26 raises the sound by 6.
    amplifyAndLimit(sound, effect.loudness - peakLoudness(sound), loops);
    // A loop must keep its exact length, so only other sounds are trimmed.
    if (!loops)
        trimTail(sound);
    return sound;
}

// clang-format off
Layers blast(float seconds, float brightness, float thump) {
    // The flutter is faster in short blasts: 11 + 6 / 0.5 = 23 for half a second, 14 for two. A
    // thump of 140 hertz falls to 40.
    return {{.decay = 0.04f, .gain = 0.6f, .pass = BAND, .cutoff = {brightness}},
            {.attack = 0.004f, .decay = seconds, .curve = 2.4f, .cutoff = {brightness, 160, 1.8f}, .resonance = 1,
             .tremolo = {11 + 6 / seconds, 0.25f}, .drive = 4},
            {.wave = SINE, .pitch = {thump, thump / 3.5f, 3}, .decay = seconds * 0.6f, .gain = 0.9f, .drive = 1}};
}

Layers debris(float seconds, int count, float hertz) {
    Oscillator chance(NOISE, static_cast<unsigned>(count));
    Layers layers;
    for (int index = 0; index < count; ++index) {
        // Before the random shift, three fragments fall at 0.25, 0.5 and 0.75 of `seconds`, with
        // gains of 1.05, 0.7 and 0.35; their pitch tends downwards too.
        const float progress = (static_cast<float>(index + 1) + 0.4f * chance.next(0)) / static_cast<float>(count + 1);
        layers.push_back({.start = seconds * progress, .decay = 0.06f, .gain = 1.4f * (1 - progress), .pass = BAND,
                          .cutoff = {hertz * std::exp2(chance.next(0) - progress)}, .resonance = 4,
                          .pan = 0.7f * chance.next(0)});
    }
    return layers;
}

Layers clang(float hertz, float seconds, float gain) {
    // The upper partial, at 2.76 times the pitch, is no whole multiple, which makes this ring like
    // metal and not like a note.
    return {{.wave = SINE, .pitch = {hertz, hertz * 0.96f}, .decay = seconds, .gain = 0.6f * gain,
             .modulator = {1.41f, 3}},
            {.wave = SINE, .pitch = {hertz * 2.76f}, .decay = seconds * 0.6f, .gain = 0.2f * gain}};
}

Layers chimes(const std::vector<int>& pitches, float interval, float ring) {
    Layers layers;
    float start = 0;
    for (const int pitch : pitches) {
        // Bells alternate between left and right, starting on the left.
        const float pan = layers.size() % 2 == 0 ? -0.25f : 0.25f;
        layers.push_back({.wave = SINE, .pitch = {hertzOf(pitch)}, .start = start, .attack = 0.002f, .decay = ring,
                          .gain = 0.5f, .modulator = {2, 1.1f}, .pan = pan});
        start += interval;
    }
    return layers;
}
// clang-format on

} // namespace synth
