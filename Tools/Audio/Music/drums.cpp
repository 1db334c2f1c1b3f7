// The drum kit.
#include "Music/instruments.h"

namespace synth {
namespace {

using enum Wave;
using enum Pass;

// clang-format off
Layers kick(Key) {
    // The pitch drops almost at once: a tenth of the way in, a haste of 11 leaves 0.9^11, about
    // 0.31, of the fall on its logarithmic scale, so the tone is already near 78 Hz.
    return {{.wave = SINE, .pitch = {230, 48, 11}, .decay = 0.28f, .curve = 2, .drive = 1.2f},
            {.decay = 0.018f, .gain = 0.7f, .pass = BAND, .cutoff = {3200}}};
}

Layers snare(Key) {
    return {{.wave = SINE, .pitch = {290, 178, 8}, .decay = 0.14f, .gain = 0.6f, .drive = 1},
            {.wave = TRIANGLE, .pitch = {420, 330, 6}, .decay = 0.08f, .gain = 0.3f},
            {.decay = 0.26f, .gain = 1.3f, .pass = BAND, .cutoff = {3600, 2400}, .resonance = 0.45f, .drive = 1}};
}

Layers clap(Key) {
    // Three strokes of 16 ms overlap, at 0, 9 and 19 ms, and the room follows at 28 ms. delayed()
    // shifts a copy, so both delays count from the same unmoved hand.
    const Layers hand{{.decay = 0.016f, .curve = 2, .pass = BAND, .cutoff = {1400}, .resonance = 1.3f, .drive = 3}};
    const Layers room{{.start = 0.028f, .decay = 0.2f, .curve = 4, .pass = BAND, .cutoff = {1700, 1300}, .drive = 3}};
    return hand + delayed(hand, 0.009f) + delayed(hand, 0.019f) + room;
}

/// Hiss over clashing square waves, which ring as a metal plate does.
Layers cymbal(float decay, float lowest) {
    Layers layers{{.decay = decay, .curve = 4, .pass = BAND, .cutoff = {lowest * 1.4f, lowest * 1.1f}}};
    // None of these is a whole multiple of another. The filter sits far above them and lets
    // through high harmonics: for 317 Hz at 7800 Hz, those around the 25th, 7925 Hz.
    for (const float hertz : {317.f, 463.f, 587.f, 743.f, 919.f})
        layers.push_back({.wave = SQUARE, .pitch = {hertz}, .decay = decay, .curve = 4, .gain = 0.3f,
                          .pass = BAND, .cutoff = {lowest}, .resonance = 1.6f});
    return layers;
}

// A softer stroke is shorter as well as quieter: a strength of 0.4 gives 0.04 s, and perform()
// scales the loudness by the same strength.
Layers hat(Key key) { return cymbal(0.1f * key.strength, 7800); }
Layers openHat(Key) { return cymbal(0.36f, 7000); }
Layers crash(Key)   { return cymbal(2.8f, 4600); }

Layers tom(Key key) {
    const float hertz = hertzOf(key.pitch);
    // Each drum has its own place: 98 Hz gives about 0.36, and the limits are reached at 85 Hz and
    // 175 Hz.
    const float pan = std::clamp((130 - hertz) / 90, -0.5f, 0.5f);
    return {{.wave = SINE, .pitch = {hertz * 1.8f, hertz * 0.9f, 5}, .decay = 0.36f, .drive = 1.2f, .pan = pan},
            {.decay = 0.06f, .gain = 0.8f, .pass = BAND, .cutoff = {hertz * 10}, .pan = pan}};
}

Layers riser(Key key) {
    // The swell lasts as long as the key is held, so it peaks at the release and the last 0.08 s
    // spill over what follows.
    return {{.attack = key.seconds, .decay = 0.08f, .pass = BAND, .cutoff = {350, 7000}, .resonance = 2}};
}
// clang-format on

} // namespace

const Instrument KICK{.voice = kick, .level = -2.5f};
const Instrument SNARE{.voice = snare, .level = -5.5f, .reverb = 0.35f};
const Instrument CLAP{.voice = clap, .level = -9, .pan = -0.1f, .reverb = 0.5f};
const Instrument HAT{.voice = hat, .level = -14, .pan = 0.25f, .reverb = 0.08f};
const Instrument OPEN_HAT{.voice = openHat, .level = -14, .pan = -0.25f, .reverb = 0.12f};
const Instrument TOMS{.voice = tom, .level = -5, .reverb = 0.4f};
const Instrument CRASH{.voice = crash, .level = -12, .reverb = 0.3f};
const Instrument RISER{.voice = riser, .level = -13, .reverb = 0.6f, .echo = 0.3f};

} // namespace synth
