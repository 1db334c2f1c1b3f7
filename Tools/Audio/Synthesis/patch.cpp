/*
 * Renders one key press frame by frame: detuned, panned oscillators are summed, filtered,
 * saturated, smoothed, joined by an optional sine and scaled by the volume envelope. Pitch,
 * brightness and cutoff are worked out once every CONTROL_FRAMES frames and held in between.
 * Brightness drives both the filter's sweep and the depth of the phase modulation.
 */
#include "Synthesis/patch.h"

namespace synth {
namespace {

constexpr float MIDDLE_C = 261.63f;
constexpr float VIBRATO_RATE = 5.6f;
constexpr float VIBRATO_DELAY = 0.15f;
constexpr float VIBRATO_RISE = 0.3f;
constexpr float SCOOP_SECONDS = 0.025f;

struct Voice {
    Oscillator oscillator;
    float tuning;
    Frame gains;
};

float ratioOf(float cents) {
    return std::exp2(cents / 1200);
}

// Attack and decay freeze at `held`, and the release then falls from whatever level was reached.
// With an attack of 0.1 and a key held for 0.05, the level stops at 0.5; half way through the
// release it is 0.5 * 0.25 = 0.125. Passing the same value for `time` and `held` leaves the
// release out.
float levelAt(const Envelope& envelope, float time, float held) {
    const float pressed = std::min(time, held);
    const float decayed = std::exp((envelope.attack - pressed) / envelope.decay);
    const float level =
        pressed < envelope.attack ? pressed / envelope.attack : std::lerp(envelope.sustain, 1.f, decayed);
    const float remaining = std::max(0.0f, 1 - (time - pressed) / envelope.release);
    return level * remaining * remaining;
}

float centsAt(const Patch& patch, float time) {
    // The depth is 0 for the first 0.15 seconds and full from 0.45 on.
    const float depth = patch.vibrato * std::clamp((time - VIBRATO_DELAY) / VIBRATO_RISE, 0.0f, 1.0f);
    return depth * std::sin(2 * PI * VIBRATO_RATE * time) - patch.scoop * std::exp(-time / SCOOP_SECONDS);
}

std::vector<Voice> voicesOf(const Patch& patch, Key key) {
    std::vector<Voice> voices;
    const auto count = static_cast<float>(patch.voices);
    for (int index = 0; index < patch.voices; ++index) {
        // Places run evenly from -1 to 1. A single voice sits at 0, since the formula would divide
        // by zero. With a detune of 10, three voices get -7, 0 and 13 cents.
        const float place = patch.voices == 1 ? 0 : 2 * static_cast<float>(index) / (count - 1) - 1;
        // Unevenly spaced voices never all fall into step, which would be heard as a throb.
        const float cents = patch.detune * place * (1 + 0.3f * place) * (0.4f + 0.6f * std::abs(place));
        // The first voice has seed 0 and so starts at the beginning of its wave. Dividing by the
        // root of the count keeps the power about level as voices are added.
        voices.push_back({Oscillator(patch.wave, static_cast<unsigned>(index * (index + key.pitch))), ratioOf(cents),
                          panned(place * patch.width) * (1 / std::sqrt(count))});
    }
    return voices;
}

} // namespace

Sound render(const Patch& patch, Key key) {
    std::vector<Voice> voices = voicesOf(patch, key);
    Oscillator modulator(Wave::SINE);
    Oscillator body(Wave::SINE);
    Filter filter(Pass::LOW, patch.cutoff, patch.resonance);
    Filter smoothing(Pass::LOW);
    const float keyHertz = hertzOf(key.pitch);
    // The square root makes an octave up raise the cutoff by half an octave, a factor of 1.41.
    const float closed = patch.cutoff * std::sqrt(keyHertz / MIDDLE_C) * key.strength;

    Sound sound(framesIn(key.seconds + patch.volume.release));
    float hertz = 0;
    float brightness = 0;
    for (std::size_t index = 0; index < sound.size(); ++index) {
        const float time = secondsIn(index);
        // Frame 0 passes this test, so both filters are tuned before their first sample.
        if (index % CONTROL_FRAMES == 0) {
            hertz = keyHertz * ratioOf(centsAt(patch, time));
            brightness = levelAt(patch.brightness, time, time) * key.strength;
            const float cutoff = closed * std::exp2(patch.sweep * brightness);
            filter.tune(cutoff);
            smoothing.tune(3 * cutoff);
        }
        const float depth = patch.modulator.depth * brightness;
        const float bend = depth > 0 ? modulator.next(hertz * patch.modulator.rate) * depth : 0;
        Frame frame;
        for (Voice& voice : voices)
            frame += voice.gains * voice.oscillator.next(hertz * voice.tuning, bend);
        frame = smoothing(saturated(filter(frame), patch.drive));
        // A rising saw's fundamental is an inverted sine, which the body must strengthen and not cancel.
        if (patch.body > 0)
            frame += Frame{-patch.body, -patch.body} * body.next(hertz);
        sound[index] = frame * levelAt(patch.volume, time, key.seconds);
    }
    return sound;
}

} // namespace synth
