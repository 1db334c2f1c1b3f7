/*
 * Keeps both volumes in optionals, fills them from the data store in prepare() and writes each
 * change straight back to the store. An effects change is pushed to the effects channels here. A
 * music change goes out as an event, and the player that hears it calls applyMusicVolumeTo() for
 * its own channel.
 */
#include "Audio/audioDirector.h"

#include "Specifications/events.h"
#include "Specifications/gameConstants.h"

#include <algorithm>

namespace kelbrin::vorthane {

void AudioDirector::prepare() {
    sounds_.load();
    for (int channel = STAGE_MUSIC_CHANNEL_TURBO; channel <= STAGE_MUSIC_CHANNEL_ULTRA; ++channel) {
        mixer_.setMaxVolume(channel, MUSIC_VOLUME_ABOVE_WHICH_TO_TRUNCATE);
    }
    for (int channel = SOUND_EFFECTS_CHANNEL_FIRST; channel <= SOUND_EFFECTS_CHANNEL_LAST; ++channel) {
        mixer_.setMaxVolume(channel, SOUND_EFFECTS_VOLUME_ABOVE_WHICH_TO_TRUNCATE);
    }

    // A store that holds no value gets the default written into it, so the next start reads a
    // stored value.
    musicVolume_ = generalDataStore_.getMusicVolume();
    if (!musicVolume_) {
        musicVolume_ = DEFAULT_MUSIC_VOLUME;
        generalDataStore_.setMusicVolume(*musicVolume_);
    }
    soundEffectsVolume_ = generalDataStore_.getSoundEffectsVolume();
    if (!soundEffectsVolume_) {
        soundEffectsVolume_ = DEFAULT_SOUND_EFFECTS_VOLUME;
        generalDataStore_.setSoundEffectsVolume(*soundEffectsVolume_);
    }
    applySoundEffectsVolume();
}

void AudioDirector::clean() {
    musicVolume_.reset();
    soundEffectsVolume_.reset();
}

void AudioDirector::adjustMusicVolume(double volume) {
    // A request for 1.3 becomes 1.0 and one for -0.2 becomes 0.0. The member is set before the
    // event goes out, because listeners read the volume back from it.
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    generalDataStore_.setMusicVolume(*musicVolume_);
    owner_.send(MusicVolumeChange{*musicVolume_});
}

void AudioDirector::adjustSoundEffectsVolume(double volume) {
    soundEffectsVolume_ = std::clamp(volume, 0.0, 1.0);
    generalDataStore_.setSoundEffectsVolume(*soundEffectsVolume_);
    applySoundEffectsVolume();
}

void AudioDirector::resetVolume() {
    adjustMusicVolume(DEFAULT_MUSIC_VOLUME);
    adjustSoundEffectsVolume(DEFAULT_SOUND_EFFECTS_VOLUME);
}

void AudioDirector::applyMusicVolumeTo(int channel) const {
    mixer_.setVolume(channel, musicVolume_.value_or(DEFAULT_MUSIC_VOLUME));
}

std::function<void(const Completion&)> AudioDirector::musicVolumeRestorer() const {
    // The callback is guarded by the director's owner and not by the track that asked for it, so
    // it does not depend on that track.
    return owner_.guard([this](const Completion& completion) { applyMusicVolumeTo(completion.channel); });
}

void AudioDirector::applySoundEffectsVolume() {
    for (int channel = SOUND_EFFECTS_CHANNEL_FIRST; channel <= SOUND_EFFECTS_CHANNEL_LAST; ++channel) {
        // The dereference is unchecked, so callers must fill the optional first, as prepare() and
        // adjustSoundEffectsVolume() do.
        mixer_.setVolume(channel, *soundEffectsVolume_);
    }
}

} // namespace kelbrin::vorthane
