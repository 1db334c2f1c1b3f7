/*
 * Starts a stage's tracks together, each on its own channel, and from then on changes only which
 * of them are heard. Changes of music volume and of power level both lead to setVolumes(), which
 * asks isHeard() about each track.
 */
#include "Audio/stageMusic.h"

#include "Specifications/events.h"

#include <algorithm>

namespace kelbrin::vorthane {

StageMusic::StageMusic(Engine& engine, const AudioDirector& audioDirector, const PowerUpSystem& powerUpSystem,
                       const std::vector<std::string>& trackPathAndFileNames, bool respectPowerLevelChange)
    : powerUpSystem_(powerUpSystem), respectPowerLevelChange_(respectPowerLevelChange), owner_(engine.owner) {
    int channel = STAGE_MUSIC_CHANNEL_TURBO;
    for (const std::string& path : trackPathAndFileNames) {
        // Channels are handed out in the order of the paths. Once the last stage channel is taken,
        // the remaining paths are ignored.
        if (channel <= STAGE_MUSIC_CHANNEL_ULTRA) {
            tracks_.emplace_back(engine.mixer, audioDirector, path, channel++);
        }
    }
}

StageMusic::~StageMusic() {
    // After stopIfPausedFadeOutIfPlaying() the list is empty, so this does not cut off a fade that
    // is still running.
    std::ranges::for_each(tracks_, &MusicTrack::stop);
}

void StageMusic::play(int loops) {
    // Muted tracks play too, so that they join in step.
    for (std::size_t track = 0; track < tracks_.size(); ++track) {
        tracks_[track].play(loops, isHeard(track));
    }
    owner_.listen<MusicVolumeChange>([this] { setVolumes(); });
    owner_.listen<PowerLevelChange>([this] { setVolumes(); });
}

void StageMusic::pause() {
    std::ranges::for_each(tracks_, &MusicTrack::pause);
}

void StageMusic::resume() {
    std::ranges::for_each(tracks_, &MusicTrack::resume);
}

void StageMusic::stopIfPausedFadeOutIfPlaying(Millis time) {
    owner_.stopListeningToAll();
    for (MusicTrack& track : tracks_) {
        track.stopIfPausedFadeOutIfPlaying(time);
    }
    // A fading channel holds its stream for as long as it needs it.
    tracks_.clear();
}

void StageMusic::setVolumes() {
    for (std::size_t track = 0; track < tracks_.size(); ++track) {
        tracks_[track].setHeard(isHeard(track));
    }
}

bool StageMusic::isHeard(std::size_t track) const {
    // At power level 2, track 1 is heard since 1 < 2, and track 2 is muted. Track 0 is heard at
    // any level, even 0.
    return !respectPowerLevelChange_ || track == 0 || static_cast<int>(track) < powerUpSystem_.powerLevel();
}

} // namespace kelbrin::vorthane
