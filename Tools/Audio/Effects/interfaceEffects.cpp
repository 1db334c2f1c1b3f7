// Menus, pods and rewards. Good news rises and bad news falls, in D to agree with the title and win music.
#include "Effects/effect.h"

namespace synth {

using enum Wave;
using enum Pass;
using namespace loudness;

// clang-format off
Effects interfaceEffects() {
    // These are MIDI note numbers, where twelve steps make an octave, so D5 at 74 becomes D6 at 86
    // and D7 at 98. All but E6 belong to the D major chord, so runs drawn from them agree in
    // whatever order they come.
    constexpr int D5 = 74, FS5 = 78, A5 = 81, D6 = 86, E6 = 88, FS6 = 90, A6 = 93, D7 = 98;
    // Only powerDown uses these three, after D5. The run 74, 68, 65, 62 drops by 6, 3 and 3
    // semitones, a diminished chord that still lands on D.
    constexpr int D4 = 62, F4 = 65, GS4 = 68;

    // Runs of chimes take note numbers, but a layer's pitch is in hertz, hence hertzOf in
    // countDown, whose second layer halves the frequency to sound an octave lower. The plus joins
    // further layers to a run within one effect. In podDestroyed the second triangle starts at
    // 0.09, before the first one's decay of 0.12 is over, so the two falls overlap.
    return {
        {"menuButton", FREQUENT, chimes({A5, D6}, 0.035f, 0.1f) + Layers{
            {.decay = 0.012f, .gain = 0.3f, .pass = BAND, .cutoff = {3200}}}},
        {"countDown", OCCASIONAL, {
            {.wave = SQUARE, .pitch = {hertzOf(A5)}, .attack = 0.003f, .decay = 0.18f, .curve = 0.9f,
             .cutoff = {3200, 1400}},
            {.wave = SINE, .pitch = {hertzOf(A5) / 2}, .attack = 0.003f, .decay = 0.2f, .curve = 1.5f}}, 0.4f},
        {"podCollection", OCCASIONAL - 1, chimes({D6, A6, D7}, 0.045f, 0.2f), 0.5f},
        {"podDestroyed", FREQUENT + 1, debris(0.22f, 6, 4400) + Layers{
            {.wave = TRIANGLE, .pitch = {830, 740}, .decay = 0.12f, .curve = 1.5f, .gain = 0.6f},
            {.wave = TRIANGLE, .pitch = {587, 330}, .start = 0.09f, .decay = 0.22f, .curve = 2, .gain = 0.6f}}, 0.35f},
        {"powerUp", RARE, chimes({D5, FS5, A5, D6, FS6, A6}, 0.06f, 0.38f) + Layers{
            {.wave = SAW, .pitch = {147, 587, 2}, .attack = 0.25f, .decay = 0.35f, .gain = 0.3f, .cutoff = {600, 5000},
             .resonance = 3}}, 0.9f},
        {"powerDown", RARE - 1, chimes({D5, GS4, F4, D4}, 0.085f, 0.3f) + Layers{
            {.wave = SAW, .pitch = {440, 62}, .attack = 0.01f, .decay = 0.62f, .curve = 1.4f, .gain = 0.35f,
             .cutoff = {3400, 250}, .resonance = 3, .tremolo = {16, 0.5f}}}, 0.6f},
        {"scoreBonus", OCCASIONAL - 1, chimes({FS6, E6, A6}, 0.028f, 0.14f), 0.3f},
        {"vStar", RARE, chimes({D6, A5, FS6, D6, A6, FS6, D7}, 0.07f, 0.8f) + Layers{
            {.attack = 0.3f, .decay = 0.9f, .gain = 0.2f, .pass = BAND, .cutoff = {6000, 9000}, .resonance = 2,
             .tremolo = {14, 0.7f}}}, 1.5f},
        {"vStar2", RARE, chimes({D5, A5, D6}, 0.012f, 0.7f) + Layers{
            {.wave = SINE, .pitch = {220, 73, 3}, .decay = 0.22f, .gain = 0.7f},
            {.attack = 0.25f, .decay = 0.45f, .gain = 0.9f, .pass = BAND, .cutoff = {900, 7500}, .resonance = 3}}, 1},
    };
}
// clang-format on

} // namespace synth
