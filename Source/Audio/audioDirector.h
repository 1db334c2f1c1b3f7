// Keeps the music volume and the effects volume, each from 0 to 1.
#pragma once

#include "Audio/sounds.h"
#include "Persistence/generalDataStore.h"
#include "Platform/Time/owner.h"

namespace kelbrin::vorthane {

class AudioDirector {
public:
    AudioDirector(Owner& parent, Mixer& mixer, GeneralDataStore& generalDataStore, Sounds& sounds)
        : owner_(parent), mixer_(mixer), generalDataStore_(generalDataStore), sounds_(sounds) {}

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
    // For the end of a piece of music, which may come after the end of its player.
    std::function<void(const Completion&)> musicVolumeRestorer() const;

private:
    void applySoundEffectsVolume();

    Owner owner_;
    Mixer& mixer_;
    GeneralDataStore& generalDataStore_;
    Sounds& sounds_;
    std::optional<double> musicVolume_;
    std::optional<double> soundEffectsVolume_;
};

} // namespace kelbrin::vorthane
