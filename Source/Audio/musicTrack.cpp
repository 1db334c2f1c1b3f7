/*
 * Wraps the mixer calls for one stream on one channel. After play() has claimed the channel, the
 * other channel operations first check that it still carries this stream, and muting is done by
 * volume alone, so a muted track keeps running.
 */
#include "Audio/musicTrack.h"

namespace kelbrin::vorthane {

void MusicTrack::play(int loops, bool isHeard) {
    mixer_.stop(channel_);
    // The volume comes first, so that not a moment is played at the one left over from before.
    applyVolume(isHeard);
    mixer_.play(stream_, {.channel = channel_, .loops = loops, .onComplete = audioDirector_.musicVolumeRestorer()});
}

void MusicTrack::setHeard(bool isHeard) {
    if (hasChannel()) {
        applyVolume(isHeard);
    }
}

void MusicTrack::pause() {
    if (hasChannel()) {
        mixer_.pause(channel_);
    }
}

void MusicTrack::resume() {
    if (hasChannel()) {
        mixer_.resume(channel_);
    }
}

void MusicTrack::stop() {
    if (hasChannel()) {
        mixer_.stop(channel_);
    }
}

void MusicTrack::rewind() {
    // Works on the stream and not on the channel, so it needs no check of what the channel is
    // playing.
    mixer_.rewind(stream_);
}

void MusicTrack::stopIfPausedFadeOutIfPlaying(Millis time) {
    if (hasChannel() && mixer_.isPlaying(channel_)) {
        mixer_.fadeOut(channel_, time);
    } else {
        // stop() checks the channel again, so another stream playing there is left alone.
        stop();
    }
}

void MusicTrack::applyVolume(bool isHeard) {
    if (isHeard) {
        audioDirector_.applyMusicVolumeTo(channel_);
    } else {
        mixer_.setVolume(channel_, 0);
    }
}

} // namespace kelbrin::vorthane
