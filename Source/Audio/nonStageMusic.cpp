/*
 * Plays one track at the music volume and follows volume changes between play() and stop(). The
 * track sits in an optional that dispose() empties, and the calls that use it check that first.
 */
#include "Audio/nonStageMusic.h"

#include "Specifications/events.h"
#include "Specifications/gameConstants.h"

namespace kelbrin::vorthane {

NonStageMusic::NonStageMusic(Engine& engine, const AudioDirector& audioDirector,
                             const std::string& trackPathAndFileName)
    : track_(std::in_place, engine.mixer, audioDirector, trackPathAndFileName, NON_STAGE_MUSIC_CHANNEL),
      owner_(engine.owner) {}

void NonStageMusic::play(int loops) {
    if (track_) {
        track_->play(loops, true);
        owner_.listen<MusicVolumeChange>([this] { track_->setHeard(true); });
    }
}

void NonStageMusic::pause() {
    withTrack(&MusicTrack::pause);
}

void NonStageMusic::resume() {
    withTrack(&MusicTrack::resume);
}

void NonStageMusic::stop() {
    owner_.stopListening<MusicVolumeChange>();
    withTrack(&MusicTrack::stop);
}

void NonStageMusic::rewind() {
    withTrack(&MusicTrack::rewind);
}

void NonStageMusic::dispose() {
    // stop() has to come before the reset: it removes the volume listener, which uses track_
    // without checking it.
    stop();
    track_.reset();
}

void NonStageMusic::withTrack(void (MusicTrack::*operation)()) {
    if (track_) {
        (*track_.*operation)();
    }
}

} // namespace kelbrin::vorthane
