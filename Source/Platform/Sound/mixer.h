#pragma once

#include "Platform/Sound/audioOutput.h"

#include <array>
#include <functional>
#include <optional>

namespace kelbrin {

struct Completion {
    int channel;
    Sound sound;
};

struct PlayOptions {
    // The first free one if absent.
    std::optional<int> channel;
    // Repeats after the first pass; Mixer::ENDLESS for ever.
    int loops = 0;
    Millis fadeIn{};
    // When the sound has run out, faded out or been stopped (then from inside `stop`). Wrap it in Owner::guard.
    std::function<void(const Completion&)> onComplete;
};

// Numbered audio channels, 1 to CHANNEL_COUNT. Whether one is busy follows the game clock, not the sound card. A fade
// works on top of the channel's volume and leaves it as it was.
class Mixer {
public:
    static constexpr int CHANNEL_COUNT = AudioOutput::CHANNEL_COUNT;
    static constexpr int ENDLESS = -1;

    explicit Mixer(AudioOutput& output) : output_(output) {}
    ~Mixer();

    // `path` starts with "Assets/". Both throw FatalError.
    Sound loadSound(const std::string& path) { return output_.load(path, false); }
    Sound loadStream(const std::string& path) { return output_.load(path, true); }

    std::optional<int> findFreeChannel(int from = 1) const;
    // From the sound's start. Gives the channel, or nothing if that one or all are busy.
    std::optional<int> play(const Sound& sound, PlayOptions options = {});
    // Starts the sound again wherever it is playing.
    void rewind(const Sound& sound);

    // All harmless on a free channel.
    void pause(int channel);
    void resume(int channel);
    void stop(int channel);
    void fadeOut(int channel, Millis time);

    // Playing or paused.
    bool isActive(int channel) const { return at(channel).sound != nullptr; }
    bool isPlaying(int channel) const { return isActive(channel) && !at(channel).isPaused; }
    bool isPaused(int channel) const { return isActive(channel) && at(channel).isPaused; }
    const Sound& soundOn(int channel) const { return at(channel).sound; }

    void setVolume(int channel, double volume);
    void setMaxVolume(int channel, double ceiling);
    // Under the ceiling, before fades.
    double volume(int channel) const;

    void tick();
    // Holds every sound while the application is suspended, without changing what the channels report.
    void setSuspended(bool isSuspended);

private:
    struct Channel {
        double volume = 1;
        double ceiling = 1;
        Sound sound;
        int loops = 0;
        Millis played{};
        bool isPaused = false;
        double fade = 1;
        double fadePerTick = 0;
        std::function<void(const Completion&)> onComplete;
    };

    Channel& at(int channel) { return channels_.at(channel - 1); }
    const Channel& at(int channel) const { return channels_.at(channel - 1); }
    void start(int channel);
    void applyGain(int channel);
    void applyPause(int channel);
    void complete(int channel);

    AudioOutput& output_;
    std::array<Channel, CHANNEL_COUNT> channels_;
    bool isSuspended_ = false;
};

} // namespace kelbrin
