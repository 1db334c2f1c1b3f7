// Plays the sound effects.
#pragma once

#include "Audio/soundEffect.h"
#include "Platform/Base/console.h"
#include "Platform/Display/group.h"
#include "Platform/Sound/mixer.h"
#include "Specifications/globals.h"

#include <map>
#include <optional>

namespace kelbrin::vorthane {

class Sounds {
public:
    Sounds(Mixer& mixer, Console& console, const Globals& globals)
        : mixer_(mixer), console_(console), globals_(globals) {}

    // Loads every effect now, so that none is loaded in the middle of play.
    void load();

    // On the first free effects channel, unless the options name one. Gives the channel, or nothing if all are busy.
    std::optional<int> play(SoundEffect effect, PlayOptions options = {});
    // On a channel of its own, cutting short the beep before.
    void playMenuBeep();

    // These leave the menu beep and the music alone.
    void pause();
    void resume();
    void stop();

    // With SHOW_PERFORMANCE_INFO, shows the channel of the latest effect in `layer`.
    void showChannelIn(Group& layer);

private:
    const Sound& loaded(SoundEffect effect);
    void onEveryRegularChannel(void (Mixer::*operation)(int));

    Mixer& mixer_;
    Console& console_;
    const Globals& globals_;
    std::map<SoundEffect, Sound> effects_;
    Handle<Text> channelText_;
};

} // namespace kelbrin::vorthane
