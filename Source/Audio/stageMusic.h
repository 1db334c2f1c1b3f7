// A stage's music: up to three tracks that play in step, of which power level n lets the first n be heard.
#pragma once

#include "Audio/musicTrack.h"
#include "Platform/engine.h"
#include "Systems/powerUpSystem.h"

#include <vector>

namespace kelbrin::vorthane {

class StageMusic {
public:
    StageMusic(Engine& engine, const AudioDirector& audioDirector, const PowerUpSystem& powerUpSystem,
               const std::vector<std::string>& trackPathAndFileNames, bool respectPowerLevelChange);
    ~StageMusic();

    void play(int loops = Mixer::ENDLESS);
    void pause();
    void resume();
    // The end of this player. A fade goes on even if the player is destroyed.
    void stopIfPausedFadeOutIfPlaying(Millis time);

private:
    void setVolumes();
    bool isHeard(std::size_t track) const;

    const PowerUpSystem& powerUpSystem_;
    bool respectPowerLevelChange_;
    std::vector<MusicTrack> tracks_;
    Owner owner_;
};

} // namespace kelbrin::vorthane
