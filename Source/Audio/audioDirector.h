// Keeps the music volume and the effects volume, each from 0 to 1.
#pragma once

#include "Audio/sounds.h"
#include "Persistence/generalDataStore.h"
#include "Platform/Events/dispatcher.h"

namespace kelbrin::vorthane {

class AudioDirector {
public:
    AudioDirector(Mixer& mixer, Dispatcher& events, GeneralDataStore& generalDataStore, Sounds& sounds)
        : mixer_(mixer), events_(events), generalDataStore_(generalDataStore), sounds_(sounds) {}

    // Once, before anything plays.
    void prepare();
    void clean();

    // Absent before `prepare` and after `clean`.
    std::optional<double> currentMusicVolume() const { return musicVolume_; }
    std::optional<double> currentSoundEffectsVolume() const { return soundEffectsVolume_; }

    // Sets no channel: the music players follow MusicVolumeChange.
    void adjustMusicVolume(double volume);
    void adjustSoundEffectsVolume(double volume);
    void resetVolume();

    void applyMusicVolumeTo(int channel) const;

private:
    void applySoundEffectsVolume();

    Mixer& mixer_;
    Dispatcher& events_;
    GeneralDataStore& generalDataStore_;
    Sounds& sounds_;
    std::optional<double> musicVolume_;
    std::optional<double> soundEffectsVolume_;
};

} // namespace kelbrin::vorthane
