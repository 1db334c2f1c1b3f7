/*
 * Sets out the pitched instruments as constant data: each pairs a Patch, which play() renders once
 * for each distinct key, with the settings that place it in the mix. Songs refer to these objects
 * by address, and notes given to the same object gather in one track. A figure is laid out from
 * `lowest`, while mixTracks() applies the level, ducking, echo and reverb to the finished track.
 * Designated initialisers may leave fields out, which then keep their defaults, but must follow
 * the order of declaration.
 */
#include "Music/instruments.h"

namespace synth {
namespace {

// Pitches are numbered as readMelody() numbers them, twelve to an octave with C4 at 60: G1 is 7 +
// (1 + 1) * 12 = 31. A section's transposition is added after a figure is laid out, so the notes
// heard can start above or below these limits.
constexpr int G1 = 31;
constexpr int E2 = 40;
constexpr int G3 = 55;
constexpr int A3 = 57;
constexpr int C4 = 60;

} // namespace

using enum Wave;

// Envelopes are {attack, decay, sustain, release}.
// clang-format off
const Instrument SAW_BASS{
    .voice = Patch{.body = 0.45f, .volume = {0.003f, 0.2f, 0.7f, 0.03f}, .brightness = {0.002f, 0.09f, 0.2f},
                   .cutoff = 900, .sweep = 2.8f, .resonance = 1.2f, .drive = 1},
    .level = -2, .lowest = G1, .ducking = 0.45f};

// Ducking is a share of the amplitude: under a pressure of 1 this bass keeps 0.75 of its own,
// where SAW_BASS keeps 0.55.
const Instrument ROUND_BASS{
    .voice = Patch{.wave = SINE, .modulator = {1, 2.6f}, .volume = {0.004f, 0.5f, 0.5f, 0.05f},
                   .brightness = {0.002f, 0.14f, 0.4f}, .drive = 0.8f},
    .level = -2, .lowest = G1, .ducking = 0.25f};

// The brightness takes 0.03 s to rise and the volume only 0.004 s, so each note is loud before it
// has opened up.
const Instrument GROWL_BASS{
    .voice = Patch{.voices = 3, .detune = 16, .width = 0.25f, .body = 1.1f, .volume = {0.004f, 0.3f, 0.8f, 0.04f},
                   .brightness = {0.03f, 0.2f, 0.35f}, .cutoff = 900, .sweep = 2.2f, .resonance = 1.4f, .drive = 2},
    .level = -1.5f, .lowest = G1, .ducking = 0.4f};

const Instrument ACID_BASS{
    .voice = Patch{.body = 0.8f, .volume = {0.003f, 0.2f, 0.7f, 0.025f}, .brightness = {0.002f, 0.08f, 0.1f},
                   .cutoff = 750, .sweep = 3, .resonance = 4.5f, .drive = 1.5f},
    .level = -1.5f, .lowest = G1, .echo = 0.15f, .ducking = 0.35f};

// The deepest ducking of the pitched instruments: a pressure of 1 halves the amplitude, about 6 dB
// down. The release of 0.45 s far outlasts the gap that perform() leaves between notes, so
// successive chords overlap.
const Instrument STRINGS{
    .voice = Patch{.voices = 5, .detune = 15, .width = 0.95f, .volume = {0.12f, 1, 0.85f, 0.45f},
                   .brightness = {0.5f, 1.5f, 0.5f}, .cutoff = 2200, .sweep = 1.2f},
    .level = -6.5f, .lowest = G3, .reverb = 0.5f, .ducking = 0.5f};

// With an attack of 0.35 s, a note held for less than that is let go before it reaches full
// volume. It suits chords held by pad() better than quick figures.
const Instrument WARM_PAD{
    .voice = Patch{.wave = PULSE, .voices = 4, .detune = 10, .width = 0.9f, .volume = {0.35f, 1, 0.9f, 0.6f},
                   .brightness = {1, 1.5f, 0.3f}, .cutoff = 900, .sweep = 1.3f},
    .level = -7, .lowest = G3, .reverb = 0.6f, .ducking = 0.3f};

const Instrument STABS{
    .voice = Patch{.voices = 4, .detune = 17, .width = 0.9f, .volume = {0.003f, 0.14f, 0.35f, 0.08f},
                   .brightness = {0.002f, 0.09f, 0.1f}, .cutoff = 1600, .sweep = 2.8f},
    .level = -6, .lowest = A3, .reverb = 0.35f, .echo = 0.25f, .ducking = 0.25f};

const Instrument ELECTRIC_PIANO{
    .voice = Patch{.wave = SINE, .voices = 2, .detune = 5, .width = 0.7f, .modulator = {1, 2.4f},
                   .volume = {0.003f, 0.9f, 0.1f, 0.18f}, .brightness = {0.001f, 0.35f, 0.25f}},
    .level = -4.5f, .lowest = G3, .reverb = 0.4f, .echo = 0.15f, .ducking = 0.15f};

// Counting from E2, the root of a power chord lies between 40 and 51 and its octave reaches 63 at
// most, before transposition.
const Instrument GUITAR{
    .voice = Patch{.voices = 2, .detune = 9, .width = 1, .volume = {0.002f, 0.16f, 0.6f, 0.035f},
                   .brightness = {0.002f, 0.1f, 0.4f}, .cutoff = 1700, .sweep = 1.4f, .resonance = 1.8f, .drive = 6},
    .level = -5, .lowest = E2, .reverb = 0.15f, .ducking = 0.2f};

// A sustain of 1 keeps the volume at its peak for as long as the key is held, so the decay time of
// 1 s has no effect on it.
const Instrument ORGAN{
    .voice = Patch{.wave = SINE, .voices = 3, .detune = 8, .width = 0.8f, .modulator = {3, 1.9f},
                   .volume = {0.012f, 1, 1, 0.12f}, .brightness = {0.01f, 0.1f, 0.8f}, .drive = 0.7f},
    .level = -6, .lowest = G3, .reverb = 0.6f, .ducking = 0.3f};

const Instrument PLUCK{
    .voice = Patch{.voices = 2, .detune = 8, .width = 0.6f, .volume = {0.002f, 0.12f, 0.1f, 0.1f},
                   .brightness = {0.001f, 0.06f, 0}, .cutoff = 1000, .sweep = 3.4f, .resonance = 1.5f},
    .level = -8, .lowest = A3, .pan = 0.3f, .reverb = 0.3f, .echo = 0.45f, .ducking = 0.3f};

// Panned to the opposite side from PLUCK, which keeps the two apart when both play.
const Instrument CHIP_ARPEGGIO{
    .voice = Patch{.wave = SQUARE, .volume = {0.002f, 0.06f, 0.15f, 0.04f}, .cutoff = 4200},
    .level = -10, .lowest = C4, .pan = -0.35f, .reverb = 0.25f, .echo = 0.45f, .ducking = 0.25f};

// With a sustain of 0 a held note still dies away, so a longer key adds no lasting sound. BELL
// works the same way.
const Instrument HARP{
    .voice = Patch{.wave = SINE, .modulator = {2, 1.8f}, .volume = {0.002f, 0.3f, 0, 0.5f},
                   .brightness = {0.001f, 0.1f, 0.1f}},
    .level = -8.5f, .lowest = C4, .pan = -0.3f, .reverb = 0.55f, .echo = 0.35f};

// Level 0 is the reference that the other levels are measured against. From here down `lowest`
// stays at 0: melody() and harmony() never read it, but figure() would place these instruments in
// the bottom octave, pitches 0 to 11, unless given a limit.
const Instrument SAW_LEAD{
    .voice = Patch{.voices = 3, .detune = 7, .width = 0.35f, .body = 0.25f, .volume = {0.006f, 0.3f, 0.75f, 0.09f},
                   .brightness = {0.01f, 0.25f, 0.4f}, .cutoff = 1500, .sweep = 1.4f, .resonance = 1.1f,
                   .vibrato = 20, .scoop = 50},
    .level = 0, .reverb = 0.35f, .echo = 0.28f};

// A slight ducking lets the kick through: a pressure of 1 leaves 0.88 of the amplitude.
const Instrument WIDE_LEAD{
    .voice = Patch{.voices = 7, .detune = 18, .width = 0.8f, .body = 0.3f, .volume = {0.006f, 0.3f, 0.75f, 0.14f},
                   .brightness = {0.004f, 0.3f, 0.5f}, .cutoff = 2100, .sweep = 1.3f, .vibrato = 10},
    .level = 0.5f, .reverb = 0.4f, .echo = 0.28f, .ducking = 0.12f};

const Instrument PULSE_LEAD{
    .voice = Patch{.wave = PULSE, .volume = {0.004f, 0.2f, 0.65f, 0.06f}, .brightness = {0.003f, 0.15f, 0.3f},
                   .cutoff = 1900, .sweep = 1.2f, .vibrato = 26, .scoop = 70},
    .level = -0.5f, .reverb = 0.3f, .echo = 0.32f};

// The brightness peaks at 0.055 s, well after the volume at 0.018 s, so the tone swells open just
// behind the start of each note.
const Instrument BRASS{
    .voice = Patch{.voices = 4, .detune = 9, .width = 0.55f, .body = 0.2f, .volume = {0.018f, 0.5f, 0.8f, 0.13f},
                   .brightness = {0.055f, 0.35f, 0.6f}, .cutoff = 520, .sweep = 2.8f, .vibrato = 11, .scoop = 55,
                   .drive = 0.6f},
    .level = 0.5f, .reverb = 0.5f, .echo = 0.14f};

const Instrument FLUTE{
    .voice = Patch{.wave = SINE, .modulator = {1, 1.3f}, .volume = {0.03f, 0.5f, 0.75f, 0.14f},
                   .brightness = {0.02f, 0.2f, 0.65f}, .vibrato = 22, .scoop = 45, .drive = 0.5f},
    .level = -1, .reverb = 0.5f, .echo = 0.3f};

const Instrument BELL{
    .voice = Patch{.wave = SINE, .voices = 2, .detune = 4, .width = 0.6f, .modulator = {4, 1.5f},
                   .volume = {0.002f, 0.55f, 0, 0.6f}, .brightness = {0.001f, 0.2f, 0.12f}},
    .level = -3, .reverb = 0.6f, .echo = 0.35f};

const Instrument SECOND_VOICE{
    .voice = Patch{.wave = SQUARE, .voices = 2, .detune = 6, .width = 0.5f, .volume = {0.012f, 0.3f, 0.75f, 0.1f},
                   .cutoff = 1900, .vibrato = 14},
    .level = -7, .pan = -0.35f, .reverb = 0.45f, .echo = 0.2f};
// clang-format on

} // namespace synth
