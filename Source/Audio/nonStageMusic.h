// A player for the music of the menus and the sequences. All such players share one channel.
#pragma once

#include "Audio/musicTrack.h"
#include "Platform/engine.h"

namespace kelbrin::vorthane {

class NonStageMusic {
public:
    NonStageMusic(Engine& engine, const AudioDirector& audioDirector, const std::string& trackPathAndFileName);
    ~NonStageMusic() { dispose(); }

    // `loops` counts the repeats: 0 plays it once.
    void play(int loops = Mixer::ENDLESS);
    void pause();
    void resume();
    void stop();
    void rewind();
    // Stops the music and frees the stream; from then on the player does nothing.
    void dispose();

private:
    void withTrack(void (MusicTrack::*operation)());

    std::optional<MusicTrack> track_;
    Owner owner_;
};

} // namespace kelbrin::vorthane
