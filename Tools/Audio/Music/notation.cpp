/*
 * Parses the written texts into chords and notes whose steps count from the start of their
 * section. Chords come first: readFigure() lays its letters over them, and chordAt() looks them up
 * for a melody's harmony. The chord list runs from step 0 without gaps, and both rely on that.
 * Pitches here are as written; the Song adds transposition and the section's start.
 */
#include "Music/notation.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace synth {
namespace {

constexpr float UNACCENTED = 0.82f;
constexpr float GHOSTED = 0.4f;

// Empty words are dropped, so repeated or trailing separators do no harm.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);)
        if (!word.empty())
            words.push_back(word);
    return words;
}

std::string withoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// Takes a note name such as "F#" off the front of `text`, and gives its semitones above C.
int takeNoteName(std::string& text) {
    // A letter's position in this string is its number of semitones: C is at 0, F at 5 and B at
    // 11. Callers have already split the text at spaces, so a space cannot match.
    const std::size_t natural = std::string_view("C D EF G A B").find(text.at(0));
    if (natural == std::string_view::npos)
        throw std::invalid_argument("not a note: " + text);
    // For a single letter, text[1] is the terminating null and means no accidental. The result
    // runs from -1 for Cb to 12 for B#, which firstAtOrAbove() folds into the octave.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental ? 2 : 1);
    return static_cast<int>(natural) + accidental;
}

// The match is exact, and a plain major chord has an empty name. Each entry needs at least three
// intervals with the third and fifth in second and third place, because pitchesOf() picks them by
// index.
std::vector<int> intervalsOf(const std::string& quality) {
    // clang-format off
    const std::pair<std::string_view, std::vector<int>> qualities[] = {
        {"",  {0, 4, 7}},     {"m",  {0, 3, 7}},     {"dim",  {0, 3, 6}},     {"sus4", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    // clang-format on
    for (const auto& [name, intervals] : qualities)
        if (name == quality)
            return intervals;
    throw std::invalid_argument("not a kind of chord: " + quality);
}

int firstAtOrAbove(int lowest, int pitchClass) {
    // The remainder of a negative number is negative in C++, so an octave is added before the
    // second one. For C from 55: -55 % 12 is -7, which becomes 5 and gives 60.
    return lowest + ((pitchClass - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

std::vector<int> pitchesOf(char letter, const Chord& chord, int lowest) {
    const int bass = firstAtOrAbove(lowest, chord.bass);
    const int root = firstAtOrAbove(lowest, chord.root);
    const std::vector<int> voicing = chord.voicing(lowest);
    if (std::isdigit(letter)) {
        // Digits count up the voicing and carry on an octave higher: over a triad, 4 is the second
        // note plus 12, while over a seventh chord it is the lowest note plus 12.
        const auto [octaves, index] = std::div(letter - '0', static_cast<int>(voicing.size()));
        return {voicing[static_cast<std::size_t>(index)] + octaves * OCTAVE};
    }
    // Case only marks the accent, which readFigure() handles. r and o follow the written bass,
    // whereas the other single notes and the power chord build on the root, so they differ over a
    // chord such as F/A.
    switch (std::tolower(letter)) {
    case 'r': return {bass};
    case 'o': return {bass + OCTAVE};
    case 'n': return {root + 1};
    case 't': return {root + chord.intervals[1]};
    case 'f': return {root + chord.intervals[2]};
    case 's': return {root + 10};
    case 'p': return {root, root + chord.intervals[2], root + OCTAVE};
    case 'x': return voicing;
    case '.': return {};
    default: throw std::invalid_argument(std::string("not a letter of a figure: ") + letter);
    }
}

} // namespace

// Each note is folded into the octave on its own, so the root need not be lowest. From 55, Am
// gives 57, 60, 64 and F gives 57, 60, 65: only one note moves.
std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> pitches;
    for (const int interval : intervals)
        pitches.push_back(firstAtOrAbove(lowest, root + interval));
    std::ranges::sort(pitches);
    return pitches;
}

std::vector<Chord> readChords(const std::string& text, int stepsPerBar) {
    std::vector<Chord> chords;
    int step = 0;
    for (const std::string& bar : split(text, ' ')) {
        const std::vector<std::string> names = split(bar, ',');
        const int length = stepsPerBar / static_cast<int>(names.size());
        for (const std::string& name : names) {
            std::vector<std::string> overBass = split(name, '/');
            // Taking the root shortens the first part to the chord's quality, which intervalsOf()
            // reads below, so this must come first.
            const int root = takeNoteName(overBass.front());
            const int bass = overBass.size() > 1 ? takeNoteName(overBass.back()) : root;
            chords.push_back({step, length, root, bass, intervalsOf(overBass.front())});
            step += length;
        }
        // Division rounds down, so an uneven share leaves the bar short: three chords in 16 steps
        // get 5 each, and 15 is caught here.
        if (step % stepsPerBar != 0)
            throw std::invalid_argument("these chords cannot share a bar evenly: " + bar);
    }
    return chords;
}

// Returns the first chord that ends after the step, which is right only because the chords are in
// order. The reference points into the caller's list and lasts no longer than that.
const Chord& chordAt(const std::vector<Chord>& chords, int step) {
    for (const Chord& chord : chords)
        if (step < chord.start + chord.length)
            return chord;
    throw std::invalid_argument("a melody outlasts its chords");
}

std::vector<Note> readMelody(const std::string& text, int stepsPerBar) {
    std::vector<Note> notes;
    int step = 0;
    int length = 1;
    for (const std::string& bar : split(text, '|')) {
        const int barEnd = step + stepsPerBar;
        for (std::string word : split(bar, ' ')) {
            if (const std::size_t colon = word.find(':'); colon != std::string::npos)
                length = std::stoi(word.substr(colon + 1));
            // A tie lengthens the last note instead of adding one, which is how a note crosses a
            // bar line. With no note before it, it falls through to takeNoteName() and is refused.
            if (word.front() == '~' && !notes.empty()) {
                notes.back().length += length;
            } else if (word.front() != 'r') {
                const int semitones = takeNoteName(word);
                // With the name gone, stoi reads the octave and stops at the colon: A4:6 gives 9 +
                // 5 * 12 = 69.
                notes.push_back({step, length, semitones + (std::stoi(word) + 1) * OCTAVE});
            }
            step += length;
        }
        if (step != barEnd)
            throw std::invalid_argument("this bar does not add up: " + bar);
    }
    return notes;
}

std::vector<Note> readFigure(const std::string& text, const std::vector<Chord>& chords, int lowest) {
    const std::string letters = withoutSpaces(text);
    const auto letterAt = [&](int step) { return letters[static_cast<std::size_t>(step) % letters.size()]; };

    std::vector<Note> notes;
    // Kept outside the loop over chords, so a hold at the start of a chord repeats the last
    // letter. A figure that opens with a hold starts as a rest.
    char letter = '.';
    for (const Chord& chord : chords) {
        const int end = chord.start + chord.length;
        // A note that is held across a change of chord is struck again, in the new harmony.
        for (int step = chord.start, length = 0; step < end; step += length) {
            if (letterAt(step) != '-')
                letter = letterAt(step);
            length = 1;
            // The hold stops at the chord's end even if the hyphens go on; the next chord then
            // strikes the letter again.
            while (step + length < end && letterAt(step + length) == '-')
                ++length;
            for (const int pitch : pitchesOf(letter, chord, lowest))
                notes.push_back({step, length, pitch, std::isupper(letter) ? 1 : UNACCENTED});
        }
    }
    return notes;
}

std::vector<Note> readStrokes(const std::string& text, int from, int to) {
    constexpr int LOW_DRUM = 43;
    constexpr int BETWEEN_DRUMS = 5;
    const std::string letters = withoutSpaces(text);

    std::vector<Note> notes;
    // An empty line gives no notes, which is how a Beat leaves a drum out. The pattern is counted
    // from `from`, so a fill begins with its own first letter.
    for (int step = from; step < to && !letters.empty(); ++step) {
        const char letter = letters[static_cast<std::size_t>(step - from) % letters.size()];
        if (letter == '.')
            continue;
        // Low, middle and high drums are 43, 48 and 53; any letter but h and m gets the low pitch.
        const int pitch = LOW_DRUM + BETWEEN_DRUMS * (letter == 'h' ? 2 : letter == 'm' ? 1 : 0);
        notes.push_back({step, 1, pitch, letter == 'X' ? 1 : letter == 'g' ? GHOSTED : UNACCENTED});
    }
    return notes;
}

} // namespace synth
