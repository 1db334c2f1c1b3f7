#pragma once

#include "Platform/Time/clock.h"

#include <memory>
#include <string>

namespace kelbrin {

// A loaded sound or an opened stream.
class Clip {
public:
    virtual ~Clip() = default;
    virtual Millis duration() const = 0;
};

// A clip is freed when its last holder lets go; a channel holds what it plays.
using Sound = std::shared_ptr<Clip>;

// What the Mixer needs of a host: it makes the noise, and has no say in when a channel is busy.
class AudioOutput {
public:
    static constexpr int CHANNEL_COUNT = 32;

    virtual ~AudioOutput() = default;

    // `path` starts with "Assets/". Throws FatalError.
    virtual Sound load(const std::string& path, bool isStreamed) = 0;

    // Channels are numbered from 1. `loops` counts the repeats after the first pass; negative for ever.
    virtual void start(int channel, const Sound& sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool isPaused) = 0;
    virtual void setGain(int channel, double gain) = 0;
};

} // namespace kelbrin
