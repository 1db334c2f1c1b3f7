// A piece of music, written down section by section: first a section's chords, then what is played over them.
// The texts are in the notations of notation.h.
#pragma once

#include "Music/instruments.h"
#include "Music/notation.h"

namespace synth {

struct Style {
    double tempo;
    int stepsPerBeat = 4;
    int stepsPerBar = 16;
    double swing = 0; ///< The share of a step by which every second one is late.
    int echoSteps = 3;
    float reverbSeconds = 2;
    bool loops = true;
};

/// A line of strokes for each drum that plays.
struct Beat {
    const char* kick = "";
    const char* snare = "";
    const char* clap = "";
    const char* hat = "";
    const char* openHat = "";
    const char* toms = "";
};

struct Track {
    const Instrument* instrument;
    std::vector<Note> notes;
};

class Song {
public:
    explicit Song(Style style) : style_(style) {}

    /// Begins the next section, `transposition` semitones above where it is written.
    Song& section(const std::string& chords, int transposition = 0);

    Song& melody(const Instrument& instrument, const std::string& text, int octaves = 0);
    /// Shadows a melody with the nearest note of the chord that is a third or more below it.
    Song& harmony(const Instrument& instrument, const std::string& melodyText);
    Song& figure(const Instrument& instrument, const std::string& text);
    /// Holds each chord for as long as it lasts.
    Song& pad(const Instrument& instrument);
    /// Plays the beat, with the fill in its place in the section's last bar.
    Song& drums(const Beat& beat, const Beat& fill);
    /// Opens the section with a cymbal.
    Song& crash();
    /// Sweeps up through the section's last two bars.
    Song& riser();
    /// Makes what the instrument has been given in this section grow from soft and dark to its full strength.
    Song& crescendo(const Instrument& instrument);

    const Style& style() const { return style_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    int steps() const { return sectionStart_ + sectionSteps_; }
    double secondsAt(int step) const;

private:
    std::vector<Note>& notesOf(const Instrument& instrument);
    Song& add(const Instrument& instrument, const std::vector<Note>& notes, int semitones = 0);
    void addBeat(const Beat& beat, int from, int to);

    Style style_;
    std::vector<Track> tracks_;
    std::vector<Chord> chords_;
    int sectionStart_ = 0;
    int sectionSteps_ = 0;
    int transposition_ = 0;
};

} // namespace synth
