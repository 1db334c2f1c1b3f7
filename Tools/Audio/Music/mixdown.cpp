/*
 * Turns a Song into one finished recording. Each track is performed into its own buffer, ducked
 * under the kick, brought to a level measured from its own sound, and added to the dry mix and to
 * the echo and reverb sends. The effects are rendered once from those sends, for all tracks
 * together. Only then is the whole filtered, its tail wrapped or trimmed, and its loudness set,
 * since each of these steps changes what the next one measures.
 */
#include "Music/mixdown.h"

#include "Synthesis/mastering.h"
#include "Synthesis/space.h"

#include <map>

namespace synth {
namespace {

constexpr float MUSIC_LOUDNESS = -16;
// Sets the tracks against one another; the loudness of the finished piece is fixed later, by
// MUSIC_LOUDNESS.
constexpr float LEAD_LOUDNESS = -21;
constexpr float RUMBLE_HERTZ = 28;
constexpr float CLOSING_FADE = 1.8f; // In decibels after one second; it gathers pace.
constexpr double RING_ON_SECONDS = 3;

// A key is let go a little early, so that repeated notes are heard apart.
constexpr double GAP_BETWEEN_NOTES = 0.015;
// The rising and falling lines cross just before 6 ms, so the pressure peaks at about 0.97, and it
// is back to 0.5 after 0.1 s.
constexpr float DUCK_ATTACK = 0.006f;
constexpr float DUCK_RELEASE = 0.2f;

Sound play(const Instrument& instrument, Key key) {
    if (const Patch* patch = std::get_if<Patch>(&instrument.voice))
        return render(*patch, key);
    return render(std::get<Layers (*)(Key)>(instrument.voice)(key));
}

Sound perform(const Song& song, const Track& track, std::size_t length) {
    // Most notes come round many times, and are synthesised once.
    std::map<Key, Sound> played;
    Sound sound(length);
    for (const Note& note : track.notes) {
        const double start = song.secondsAt(note.start);
        // At 120 beats a minute and four steps a beat, a step lasts 0.125 s and its key is held
        // for 0.11 s. Swing lengthens even steps and shortens odd ones.
        const double held = song.secondsAt(note.start + note.length) - start - GAP_BETWEEN_NOTES;
        const Key key{note.pitch, static_cast<float>(held), note.strength};
        // The strength belongs in the key because a voice may use it, as hat() does. The
        // instrument does not, since the map serves a single track.
        if (!played.contains(key))
            played[key] = play(*track.instrument, key);
        mixInto(sound, played[key], framesIn(start), panned(track.instrument->pan) * note.strength);
    }
    return sound;
}

/// For each frame of the song, how hard the kick drum is pressing the other instruments down, from 0 to 1.
std::vector<float> kickPressure(const Song& song, std::size_t length) {
    std::vector<float> pressure(length);
    const auto kick = std::ranges::find(song.tracks(), &KICK, &Track::instrument);
    if (kick == song.tracks().end())
        return pressure;
    for (const Note& note : kick->notes) {
        const std::size_t start = framesIn(song.secondsAt(note.start));
        for (std::size_t index = 0; index < framesIn(DUCK_RELEASE); ++index) {
            const float time = secondsIn(index);
            // Wrapping round the end lets a kick in the last moments of a loop go on pressing at
            // its start. The larger value wins, so kicks close together do not add up beyond 1.
            float& value = pressure[(start + index) % length];
            value = std::max(value, std::min(time / DUCK_ATTACK, 1 - time / DUCK_RELEASE));
        }
    }
    return pressure;
}

/// Lets the closing chord die away through its bar, where the synthesiser would hold it and then stop dead.
void fadeLastBar(Sound& mix, const Song& song) {
    const std::size_t start = framesIn(song.secondsAt(song.steps() - song.style().stepsPerBar));
    for (std::size_t index = start; index < mix.size(); ++index) {
        const float time = secondsIn(index - start);
        mix[index] = mix[index] * gainOf(-CLOSING_FADE * time * time);
    }
}

Sound mixTracks(const Song& song, std::size_t length) {
    const std::vector<float> pressure = kickPressure(song, length);
    Sound mix;
    Sound toEcho;
    Sound toReverb;
    for (const Track& track : song.tracks()) {
        const Instrument& instrument = *track.instrument;
        Sound sound = perform(song, track, length + framesIn(RING_ON_SECONDS));
        for (std::size_t index = 0; index < length; ++index)
            sound[index] = sound[index] * (1 - instrument.ducking * pressure[index]);

        // Measured after ducking, so a heavily ducked track still reaches its level. A track
        // measured at -15 with a level of -14 gets -21 - 14 + 15 = -20 dB. The pan was applied in
        // perform(), hence the centred fader.
        const Frame fader = panned(0) * gainOf(LEAD_LOUDNESS + instrument.level - sustainedLoudness(sound));
        mixInto(mix, sound, 0, fader);
        mixInto(toEcho, sound, 0, fader * instrument.echo);
        mixInto(toReverb, sound, 0, fader * instrument.reverb);
    }
    const Style& style = song.style();
    // Only the dry mix fades: the sends are already filled, and their echo and reverb are added at
    // full strength below.
    if (!style.loops)
        fadeLastBar(mix, song);
    // The step is averaged over a bar, so that swing does not stretch the echo: three steps at 120
    // beats a minute give 0.375 s.
    mixInto(mix, echoOf(toEcho, style.echoSteps * song.secondsAt(style.stepsPerBar) / style.stepsPerBar));
    mixInto(mix, reverbOf(toReverb, style.reverbSeconds));
    return mix;
}

} // namespace

Sound mixDown(const Song& song) {
    const std::size_t length = framesIn(song.secondsAt(song.steps()));
    Sound mix = mixTracks(song, length);
    // Filtered while the tail is still separate: the filter starts from rest, and on a wrapped
    // loop that would be heard at the seam.
    applyFilter(mix, Filter(Pass::HIGH, RUMBLE_HERTZ));
    if (song.style().loops)
        wrapTail(mix, length);
    else
        trimTail(mix);
    amplifyAndLimit(mix, MUSIC_LOUDNESS - sustainedLoudness(mix), song.style().loops);
    return mix;
}

} // namespace synth
