// The bosses: big machines, arriving and coming apart.
#include "Effects/effect.h"

namespace synth {

using enum Wave;
using enum Pass;
using namespace loudness;

// clang-format off
Effects bossEffects() {
    // Slides up to its note from 85% of it, so the horn at 87.3 hertz starts near 74.2.
    const auto horn = [](float hertz, float pan) {
        return Layer{.wave = SAW, .pitch = {hertz * 0.85f, hertz, 9}, .attack = 0.07f, .decay = 0.8f, .curve = 0.8f,
                     .cutoff = {2000, 450}, .resonance = 2, .drive = 2, .pan = pan};
    };
    // The first two horns stand on opposite sides, at a harsh ratio of about 1.41. The third is
    // close to double the first, 175.4 against 174.6, so it beats slowly with that horn's second
    // harmonic. Attack and decay last 0.87 seconds, so the repeat at 0.95 enters once this call
    // has faded.
    const Layers twinHorns{horn(87.3f, -0.7f), horn(123.5f, 0.7f), horn(175.4f, 0)};
    const Layers ping{{.wave = SINE, .pitch = {1245, 1190}, .decay = 0.4f, .gain = 0.5f, .modulator = {0.5f, 0.8f}}};
    // Shared by the mine and the detaching satellites. The second operand needs its type spelled
    // out, because a bare brace list cannot stand beside `+`.
    const Layers latch = clang(290, 0.12f) + Layers{{.decay = 0.04f, .gain = 1.5f, .pass = BAND, .cutoff = {1900}}};

    // Entries follow the order of Effect's fields: name, loudness, layers, seconds of reverb. None
    // sets a loop length, so render trims them all. It also brings each finished mix to its
    // loudness, so the gains here set the balance between layers, not the final level. RARE + 1 is
    // -13.5, which keeps a lost part below the boss's own end at -11. That end is staggered, with
    // blasts at 0, 0.2, 0.42 and 0.7 seconds, the last one the longest and deepest.
    return {
        {"bossSpinningArrives", RARE, {
            {.wave = SAW, .pitch = {40, 131, 2}, .attack = 1.1f, .decay = 1.1f, .curve = 1.4f, .cutoff = {250, 2000, 2},
             .resonance = 3, .tremolo = {9, 0.7f}, .drive = 2, .pan = -0.4f},
            {.wave = SAW, .pitch = {57, 185, 2}, .attack = 1.2f, .decay = 1, .curve = 1.4f, .gain = 0.7f,
             .cutoff = {300, 2400, 2}, .resonance = 3, .tremolo = {12, 0.7f}, .drive = 2, .pan = 0.4f},
            {.attack = 1.2f, .decay = 0.9f, .gain = 2, .pass = BAND, .cutoff = {300, 3200}, .resonance = 3}}, 1.2f},
        {"bossSpinningAttack", OCCASIONAL, {
            {.wave = SAW, .pitch = {150, 620}, .attack = 0.22f, .decay = 0.3f, .curve = 2, .cutoff = {700, 3600},
             .resonance = 3, .tremolo = {26, 0.8f}},
            {.attack = 0.2f, .decay = 0.35f, .gain = 2, .pass = BAND, .cutoff = {600, 3400}, .resonance = 2}}, 0.5f},
        {"bossTwinsArrives", RARE, twinHorns + delayed(twinHorns, 0.95f), 1.4f},
        {"bossTwinsMineLaid", FREQUENT, latch + Layers{
            {.wave = SINE, .pitch = {200, 85, 2}, .decay = 0.14f, .gain = 0.8f},
            {.wave = SQUARE, .pitch = {1047}, .start = 0.13f, .decay = 0.05f, .curve = 1, .gain = 0.25f,
             .cutoff = {2600}}}, 0.3f},
        {"bossSatelliteArrives", RARE, ping + delayed(ping, 0.45f) + delayed(ping, 0.9f) + Layers{
            {.wave = SINE, .pitch = {330, 87, 2}, .attack = 0.7f, .decay = 1.2f, .curve = 1.5f, .modulator = {2.01f, 4},
             .tremolo = {6, 0.4f}}}, 1.4f},
        {"bossSatellitesDetach", OCCASIONAL, latch + delayed(latch, 0.11f) + Layers{
            {.start = 0.16f, .attack = 0.03f, .decay = 0.55f, .pass = BAND, .cutoff = {5200, 1500}},
            {.wave = TRIANGLE, .pitch = {190, 520}, .start = 0.16f, .attack = 0.1f, .decay = 0.4f,
             .gain = 0.4f}}, 0.6f},
        {"bossMineDestroyed", OCCASIONAL,
            blast(0.4f, 2400, 260) + clang(1180, 0.18f, 0.6f) + debris(0.35f, 7, 4000), 0.4f},
        {"bossPartDestroyed", RARE + 1,
            blast(0.9f, 4400, 160) + clang(208, 0.7f) + delayed(clang(147, 0.6f), 0.16f, 0.7f) +
            debris(0.9f, 11, 2400), 1},
        {"bossDestroyed", CLIMACTIC,
            blast(0.8f, 5200, 180) + delayed(blast(0.5f, 3400, 230), 0.2f, 0.6f) +
            delayed(blast(0.5f, 4200, 200), 0.42f, 0.7f) +
            delayed(blast(2.1f, 4800, 120) + clang(98, 1.6f), 0.7f, 1.2f) + debris(2.5f, 24, 2800), 1.8f},
    };
}
// clang-format on

} // namespace synth
