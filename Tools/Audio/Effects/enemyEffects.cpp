// The enemies' shots, wounds and ends. Their shots are hollow and buzzing, never to be mistaken for the fleet's.
#include "Effects/effect.h"

namespace synth {

using enum Wave;
using enum Pass;
using namespace loudness;

// clang-format off
Effects enemyEffects() {
    // Size is told by several values at once: from small to medium to large, loudness rises from
    // -19 through -17 to -14.5, the blast lasts 0.26, 0.5 and 0.85 seconds, its thump deepens from
    // 300 through 200 to 140 hertz, and the fragments number 3, 5 and 9. Keep these in step when
    // changing one. Shots and hits stay between -23 and -21 because they sound so often, and they
    // name no reverb, so it stays 0 and render skips it. The bomber's second blast, 0.09 seconds
    // after the first, is longer and darker, starting from 1500 hertz against 4400.
    return {
        {"enemyBullet", CONSTANT + 1, {
            {.wave = SINE, .pitch = {430, 760, 3}, .attack = 0.004f, .decay = 0.16f, .curve = 2,
             .modulator = {0.5f, 2.2f}, .tremolo = {55, 0.6f}}}},
        {"enemyBomb", FREQUENT - 1, {
            {.wave = SINE, .pitch = {260, 100, 2}, .decay = 0.11f, .drive = 1.5f},
            {.wave = TRIANGLE, .pitch = {1350, 560}, .attack = 0.05f, .decay = 0.38f, .curve = 1.5f, .gain = 0.5f,
             .tremolo = {18, 0.3f}}}},
        {"enemyHit1", CONSTANT, {
            {.wave = TRIANGLE, .pitch = {620, 240, 2}, .decay = 0.08f, .drive = 2},
            {.decay = 0.06f, .gain = 1.6f, .pass = BAND, .cutoff = {2200, 1100}, .resonance = 1.5f}}},
        {"enemyHit2", CONSTANT, clang(830, 0.15f) + Layers{{.decay = 0.02f, .pass = BAND, .cutoff = {3600}}}},
        {"enemyDestroyedSmall", FREQUENT + 1, blast(0.26f, 5600, 300) + debris(0.2f, 3, 3400), 0.3f},
        {"enemyDestroyedMedium", OCCASIONAL, blast(0.5f, 4000, 200) + debris(0.42f, 5, 2600), 0.5f},
        {"enemyDestroyedLarge", RARE,
            blast(0.85f, 3200, 140) + delayed(blast(0.5f, 2000, 110), 0.12f, 0.6f) + debris(0.8f, 9, 2000), 0.8f},
        {"enemyDestroyedBomber", OCCASIONAL + 1,
            blast(0.18f, 4400, 260) + delayed(blast(0.6f, 1500, 125), 0.09f, 1.3f), 0.6f},
        {"enemyDestroyedPew", OCCASIONAL - 1, blast(0.32f, 3600, 230) + Layers{
            {.wave = SAW, .pitch = {2100, 140, 1.6f}, .decay = 0.36f, .curve = 1.6f, .gain = 0.8f,
             .cutoff = {5000, 700}, .resonance = 2}}, 0.4f},
        {"enemyDestroyedRam1", OCCASIONAL - 1, blast(0.34f, 3000, 220) + clang(370, 0.3f, 1.1f), 0.35f},
        {"enemyDestroyedRam2", OCCASIONAL - 1, blast(0.4f, 4600, 180) + debris(0.3f, 4, 1500) + Layers{
            {.wave = PULSE, .pitch = {520, 80}, .decay = 0.3f, .curve = 1.6f, .gain = 0.45f, .cutoff = {2400, 600},
             .tremolo = {30, 0.9f}}}, 0.35f},
    };
}
// clang-format on

} // namespace synth
