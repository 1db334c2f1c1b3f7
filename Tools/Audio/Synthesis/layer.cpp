/*
 * Renders a sound as a sum of layers. Each is generated on its own by oscillator, filter,
 * saturation and envelope, then mixed in at its start with its pan and gain. Layers are plain
 * values, so voices can combine and shift them before anything is rendered.
 */
#include "Synthesis/layer.h"

namespace synth {
namespace {

constexpr float NOISE_WIDTH = 0.4f;

float hertzAt(const Sweep& sweep, float progress) {
    // Equal ends return early, which also spares a sweep of {0, 0} from dividing zero by zero.
    // Otherwise the glide is even in octaves: 400 to 100 with a haste of 1 passes 200 halfway.
    if (sweep.from == sweep.to)
        return sweep.from;
    return sweep.to * std::pow(sweep.from / sweep.to, std::pow(1 - progress, sweep.haste));
}

float envelopeAt(const Layer& layer, float time) {
    // Without an attack this test fails from time 0, so there is no division by zero.
    if (time < layer.attack)
        return time / layer.attack;
    return std::pow(std::max(0.0f, 1 - (time - layer.attack) / layer.decay), layer.curve);
}

Sound renderLayer(const Layer& layer, unsigned seed) {
    const bool isNoise = layer.wave == Wave::NOISE;
    // Even seeds go to the middle and odd ones to the side, so no two noises in a sound share a
    // seed.
    Oscillator source(layer.wave, isNoise ? 2 * seed : 0);
    Oscillator sideNoise(Wave::NOISE, 2 * seed + 1);
    Oscillator modulator(Wave::SINE);
    Oscillator tremolo(Wave::SINE);
    Filter filter(layer.pass, layer.cutoff.from, layer.resonance);

    Sound sound(framesIn(layer.attack + layer.decay));
    float hertz = 0;
    for (std::size_t index = 0; index < sound.size(); ++index) {
        // Powers and the filter's tangent are costly, so pitch and cutoff are updated once per
        // block of frames and held in between.
        if (index % CONTROL_FRAMES == 0) {
            const float progress = secondsIn(index) / secondsIn(sound.size());
            hertz = hertzAt(layer.pitch, progress);
            filter.tune(hertzAt(layer.cutoff, progress));
        }
        const float envelope = envelopeAt(layer, secondsIn(index));
        const float bend = modulator.next(hertz * layer.modulator.rate) * layer.modulator.depth * envelope;
        const float middle = source.next(hertz, bend);
        const float side = isNoise ? sideNoise.next(0) * NOISE_WIDTH : 0;
        const float flutter = 1 + tremolo.next(layer.tremolo.rate) * layer.tremolo.depth;
        // The envelope comes after the saturation, so the drive colours the tone equally while it
        // fades.
        sound[index] = saturated(filter({middle + side, middle - side}), layer.drive) * (envelope * flutter);
    }
    return sound;
}

} // namespace

Layers operator+(Layers first, const Layers& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Layers delayed(Layers layers, float seconds, float gain) {
    for (Layer& layer : layers) {
        layer.start += seconds;
        layer.gain *= gain;
    }
    return layers;
}

Sound render(const Layers& layers) {
    Sound sound;
    // Numbering restarts with each call, so the same layers get the same seeds each time.
    unsigned seed = 0;
    for (const Layer& layer : layers)
        mixInto(sound, renderLayer(layer, seed++), framesIn(layer.start), panned(layer.pan) * layer.gain);
    return sound;
}

} // namespace synth
