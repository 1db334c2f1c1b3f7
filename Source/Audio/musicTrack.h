// One music stream and the channel it plays on. It acts on the channel only while the channel is playing this very
// stream, so it never cuts off the music that has taken its place.
#pragma once

#include "Audio/audioDirector.h"

namespace kelbrin::vorthane {

class MusicTrack {
public:
    MusicTrack(Mixer& mixer, const AudioDirector& audioDirector, const std::string& path, int channel)
        : mixer_(mixer), audioDirector_(audioDirector), stream_(mixer.loadStream(path)), channel_(channel) {}

    // Takes the channel over. Its end leaves the channel at the music volume, even if it was muted.
    void play(int loops, bool isHeard);
    void setHeard(bool isHeard);
    void pause();
    void resume();
    void stop();
    void rewind();
    void stopIfPausedFadeOutIfPlaying(Millis time);

private:
    bool hasChannel() const { return mixer_.soundOn(channel_) == stream_; }
    void applyVolume(bool isHeard);

    Mixer& mixer_;
    const AudioDirector& audioDirector_;
    Sound stream_;
    int channel_;
};

} // namespace kelbrin::vorthane
