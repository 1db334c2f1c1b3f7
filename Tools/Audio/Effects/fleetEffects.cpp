// The fleet's guns, shields and engines. Each power level's shot is lower and heavier than the last.
#include "Effects/effect.h"

namespace synth {

using enum Wave;
using enum Pass;
using namespace loudness;

// clang-format off
Effects fleetEffects() {
    // Each swell fades out exactly as its next lap fades in, so the drone is steady. It is tuned to the win music.
    constexpr float LAP = 2;
    const auto drone = [](float hertz, float gain, float pan) {
        return Layer{.wave = SAW, .pitch = {hertz}, .attack = LAP, .decay = LAP, .curve = 1, .gain = gain,
                     .cutoff = {520}, .tremolo = {8, 0.15f}, .pan = pan};
    };
    const Layers slipstream{{.attack = LAP, .decay = LAP, .curve = 1, .pass = BAND, .cutoff = {2200, 500}}};

    return {
        {"fleetBulletTurbo", CONSTANT, {
            {.wave = SQUARE, .pitch = {1700, 420, 2}, .decay = 0.11f, .curve = 2, .cutoff = {5200, 1200}},
            {.decay = 0.02f, .gain = 0.6f, .pass = BAND, .cutoff = {3000}}}},
        {"fleetBulletHyper", CONSTANT, {
            {.wave = SAW, .pitch = {1350, 260, 2}, .decay = 0.14f, .curve = 2, .cutoff = {5000, 800}, .resonance = 2,
             .pan = -0.3f},
            {.wave = PULSE, .pitch = {2020, 390, 2}, .start = 0.012f, .decay = 0.12f, .gain = 0.5f,
             .cutoff = {4600, 900}, .pan = 0.3f}}},
        {"fleetBulletUltra", CONSTANT + 1, {
            {.wave = SINE, .pitch = {1150, 170, 2.5f}, .decay = 0.18f, .curve = 2, .modulator = {1.5f, 2.6f}},
            {.wave = SINE, .pitch = {240, 70, 2}, .decay = 0.13f, .gain = 0.9f, .drive = 1},
            {.decay = 0.12f, .pass = BAND, .cutoff = {4200, 900}, .resonance = 2}}},
        {"fleetShield", FREQUENT, {
            {.wave = SAW, .pitch = {110, 330, 4}, .attack = 0.03f, .decay = 0.3f, .curve = 2, .cutoff = {500, 3000, 3},
             .resonance = 3, .tremolo = {34, 0.4f}, .pan = -0.4f},
            {.wave = SINE, .pitch = {330, 990, 4}, .attack = 0.04f, .decay = 0.3f, .gain = 0.6f, .pan = 0.4f}}, 0.4f},
        {"shieldExplosion", FREQUENT, {
            {.wave = SINE, .pitch = {520, 880, 5}, .decay = 0.24f, .modulator = {0.71f, 3}, .tremolo = {42, 0.5f}},
            {.decay = 0.2f, .gain = 1.5f, .pass = BAND, .cutoff = {5200, 1600}, .resonance = 1.5f}}, 0.35f},
        {"fleetHitBullet", OCCASIONAL + 1, blast(0.26f, 2400, 170) + Layers{
            {.wave = SQUARE, .pitch = {290, 120}, .decay = 0.24f, .curve = 1.5f, .gain = 0.5f, .cutoff = {1800},
             .tremolo = {48, 0.8f}}}},
        // Also every hit on a boss, so it is short and dull.
        {"fleetHitEnemy", OCCASIONAL - 1, blast(0.2f, 1500, 150) + clang(155, 0.22f, 1.4f)},
        {"fleetDestroyed", CLIMACTIC,
            blast(1.2f, 5000, 150) + delayed(blast(0.7f, 3000, 190), 0.24f, 0.7f) +
            delayed(blast(2, 2600, 110), 0.55f) + debris(2, 16, 2200) + Layers{
            {.wave = SAW, .pitch = {880, 45}, .attack = 0.1f, .decay = 2.3f, .curve = 1.3f, .gain = 0.4f,
             .cutoff = {3000, 300}, .resonance = 2, .tremolo = {9, 0.6f}}}, 1.8f},
        {"beams", CONSTANT, slipstream + delayed(slipstream, LAP / 2) +
            Layers{drone(73.5f, 0.35f, 0), drone(110, 0.2f, -0.6f), drone(147.5f, 0.15f, 0.6f)}, 0, LAP},
    };
}
// clang-format on

} // namespace synth
