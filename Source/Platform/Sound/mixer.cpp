/*
 * Keeps its own record of what each channel plays and passes the effects on to the output. `play`
 * fills a channel, `tick` counts its time and moves its fade, and `complete` frees it; a channel
 * is busy exactly while its `sound` is set. A channel number outside 1 to CHANNEL_COUNT makes `at`
 * throw.
 */
#include "Platform/Sound/mixer.h"

#include <algorithm>
#include <utility>

namespace kelbrin {

Mixer::~Mixer() {
    // Goes straight to the output, not through `stop`, so no `onComplete` runs during destruction.
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) {
        output_.stop(channel);
    }
}

std::optional<int> Mixer::findFreeChannel(int from) const {
    for (int channel = from; channel <= CHANNEL_COUNT; ++channel) {
        if (!isActive(channel)) {
            return channel;
        }
    }
    return std::nullopt;
}

std::optional<int> Mixer::play(const Sound& sound, PlayOptions options) {
    const std::optional<int> number = options.channel ? options.channel : findFreeChannel();
    if (!sound || !number || isActive(*number)) {
        return std::nullopt;
    }
    const bool fadesIn = options.fadeIn > Millis{};
    Channel& channel = at(*number);
    // Volume and ceiling belong to the channel and are carried over; everything else starts
    // afresh, an old pause included. A `fadeIn` of 500 ms gives 16.67 / 500, about 0.033 a tick,
    // so full gain after 30 ticks.
    channel = {.volume = channel.volume,
               .ceiling = channel.ceiling,
               .sound = sound,
               .loops = options.loops,
               .fade = fadesIn ? 0.0 : 1.0,
               .fadePerTick = fadesIn ? TICK / options.fadeIn : 0,
               .onComplete = std::move(options.onComplete)};
    start(*number);
    return number;
}

void Mixer::start(int channel) {
    at(channel).played = {};
    // Set before the start, so that a sound fading in does not begin loud. The pause comes last,
    // so a sound started while suspended, or rewound while paused, is held.
    applyGain(channel);
    output_.start(channel, at(channel).sound, at(channel).loops);
    applyPause(channel);
}

void Mixer::rewind(const Sound& sound) {
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) {
        if (sound && soundOn(channel) == sound) {
            start(channel);
        }
    }
}

void Mixer::pause(int channel) {
    at(channel).isPaused = true;
    applyPause(channel);
}

void Mixer::resume(int channel) {
    at(channel).isPaused = false;
    applyPause(channel);
}

void Mixer::stop(int channel) {
    // On a channel already free the output is left alone, so the tail of a finished sound is not
    // cut.
    if (isActive(channel)) {
        output_.stop(channel);
        complete(channel);
    }
}

void Mixer::fadeOut(int channel, Millis time) {
    // From a fade of 0.5 over 1000 ms this is about -0.0083 a tick, which reaches zero in 60
    // ticks. Times under one tick count as one, which also rules out dividing by zero. The small
    // floor keeps the step negative when the fade is already 0, since `tick` takes a step of 0 for
    // no fade.
    at(channel).fadePerTick = -std::max(at(channel).fade, 1e-6) * (TICK / std::max(time, TICK));
}

void Mixer::setVolume(int channel, double volume) {
    at(channel).volume = std::clamp(volume, 0.0, 1.0);
    applyGain(channel);
}

void Mixer::setMaxVolume(int channel, double ceiling) {
    at(channel).ceiling = ceiling;
    applyGain(channel);
}

double Mixer::volume(int channel) const {
    return std::min(at(channel).volume, at(channel).ceiling);
}

void Mixer::tick() {
    for (int number = 1; number <= CHANNEL_COUNT; ++number) {
        // Paused channels are passed over, so neither their time nor their fade moves on.
        if (!isPlaying(number)) {
            continue;
        }
        Channel& channel = at(number);
        channel.played += TICK;
        if (channel.fadePerTick != 0) {
            channel.fade = std::clamp(channel.fade + channel.fadePerTick, 0.0, 1.0);
            applyGain(number);
        }
        // The margin absorbs rounding left by the repeated steps. Otherwise the sound ends after
        // its first pass and its repeats: 2000 ms with `loops` 2 ends at 6000 ms, and negative
        // `loops` never end here.
        if (channel.fadePerTick < 0 && channel.fade < 1e-9) {
            stop(number);
        } else if (channel.loops >= 0 && hasReached(channel.played, channel.sound->duration() * (channel.loops + 1))) {
            // Not stopped: the sound card runs a little behind the game, and may finish the sound's tail.
            complete(number);
        }
    }
}

void Mixer::setSuspended(bool isSuspended) {
    isSuspended_ = isSuspended;
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel) {
        applyPause(channel);
    }
}

void Mixer::applyGain(int channel) {
    output_.setGain(channel, volume(channel) * at(channel).fade);
}

void Mixer::applyPause(int channel) {
    if (isActive(channel)) {
        // Either reason holds the sound, so `resume` during a suspension is recorded but not heard
        // until that ends.
        output_.setPaused(channel, isSuspended_ || at(channel).isPaused);
    }
}

void Mixer::complete(int channel) {
    // Sound and callback are taken out before the call, so the channel is already free and
    // `onComplete` may play the next sound on it.
    const Completion completion{channel, std::exchange(at(channel).sound, nullptr)};
    if (const auto onComplete = std::exchange(at(channel).onComplete, nullptr)) {
        onComplete(completion);
    }
}

} // namespace kelbrin
