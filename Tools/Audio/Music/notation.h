// Reads the written music. Time is counted in steps, the shortest notes of a piece. A slip of the pen, such as a bar
// that does not add up, throws std::invalid_argument.
#pragma once

#include <string>
#include <vector>

namespace synth {

constexpr int OCTAVE = 12;

struct Chord {
    int start;
    int length;
    int root;                   ///< In semitones above C.
    int bass;                   ///< The root, unless the chord is written over another note.
    std::vector<int> intervals; ///< In semitones above the root.

    /// The chord's notes, rising, within the octave from `lowest`: neighbouring chords then move by small steps.
    std::vector<int> voicing(int lowest) const;
};

struct Note {
    int start;
    int length;
    int pitch;
    float strength = 1;
};

/// One word a bar, as in "Am F/A Gsus4,G". Commas share a bar out evenly.
std::vector<Chord> readChords(const std::string& text, int stepsPerBar);

const Chord& chordAt(const std::vector<Chord>& chords, int step);

/// As in "A4:6 C#5:2 E5 r:6 | Bb4:16 | ~:8 r". A length holds until the next; "r" rests and "~" ties.
std::vector<Note> readMelody(const std::string& text, int stepsPerBar);

/// An accompaniment of one letter a step, repeated for as long as the chords last, and played from `lowest` up:
///   r o f  the bass note, its octave, the chord's fifth      t s n  its third, minor seventh, minor second
///   0-9    the notes of the voicing, on into higher octaves  x p    the whole chord, a power chord
///   -      hold                                              .      rest
/// A capital is an accent. Spaces are for the eye.
std::vector<Note> readFigure(const std::string& text, const std::vector<Chord>& chords, int lowest);

/// A drum's line of one letter a step, repeated from step `from` up to `to`:
///   X x g  an accent, a stroke, a ghost note      h m l  a high, middle or low drum      .  rest
std::vector<Note> readStrokes(const std::string& text, int from, int to);

} // namespace synth
