/*
 * Builds a piece by appending to its tracks. section() sets the chords, start and transposition
 * that later calls rely on, so it must come before them. Nearly everything passes through add(),
 * which turns steps within the section into steps of the whole piece.
 */
#include "Music/song.h"

#include <algorithm>

namespace synth {

Song& Song::section(const std::string& chords, int transposition) {
    // Read before the length below is replaced: steps() still gives the end of the previous
    // section. The text must hold at least one chord.
    sectionStart_ = steps();
    chords_ = readChords(chords, style_.stepsPerBar);
    sectionSteps_ = chords_.back().start + chords_.back().length;
    transposition_ = transposition;
    return *this;
}

Song& Song::melody(const Instrument& instrument, const std::string& text, int octaves) {
    return add(instrument, readMelody(text, style_.stepsPerBar), transposition_ + octaves * OCTAVE);
}

Song& Song::harmony(const Instrument& instrument, const std::string& melodyText) {
    constexpr int MINOR_THIRD = 3;
    std::vector<Note> notes = readMelody(melodyText, style_.stepsPerBar);
    // The window is an octave whose top lies three semitones under the melody: for 72 it spans 58
    // to 69, and over Am the highest chord note there is 69. Transposition comes afterwards, as
    // melody and chords are both as written.
    for (Note& note : notes)
        note.pitch = chordAt(chords_, note.start).voicing(note.pitch - MINOR_THIRD - OCTAVE + 1).back();
    return add(instrument, notes, transposition_);
}

Song& Song::figure(const Instrument& instrument, const std::string& text) {
    return add(instrument, readFigure(text, chords_, instrument.lowest), transposition_);
}

Song& Song::pad(const Instrument& instrument) {
    // The hyphens outlast the section, so the X never comes round again and only a change of chord
    // strikes anew.
    return figure(instrument, "X" + std::string(static_cast<std::size_t>(sectionSteps_), '-'));
}

Song& Song::drums(const Beat& beat, const Beat& fill) {
    // In a section of one bar this is 0, and the fill is all that plays.
    const int lastBar = sectionSteps_ - style_.stepsPerBar;
    addBeat(beat, 0, lastBar);
    addBeat(fill, lastBar, sectionSteps_);
    return *this;
}

Song& Song::crash() {
    return add(CRASH, readStrokes("X", 0, 1));
}

Song& Song::riser() {
    const int length = 2 * style_.stepsPerBar;
    return add(RISER, {{.start = sectionSteps_ - length, .length = length}});
}

Song& Song::crescendo(const Instrument& instrument) {
    constexpr float SOFTEST = 0.5f;
    // Works on notes already added, so it must follow them. Earlier sections give a negative
    // progress and are left alone; halfway through, the factor is 0.75.
    for (Note& note : notesOf(instrument)) {
        const float progress = static_cast<float>(note.start - sectionStart_) / static_cast<float>(sectionSteps_);
        if (progress >= 0)
            note.strength *= std::lerp(SOFTEST, 1.0f, progress);
    }
    return *this;
}

double Song::secondsAt(int step) const {
    // With a swing of 0.2, at 120 beats a minute and four steps a beat, step 3 falls at 0.4 s
    // instead of 0.375 s.
    return (step + (step % 2) * style_.swing) * 60 / (style_.tempo * style_.stepsPerBeat);
}

// Instruments are told apart by address. The reference may dangle once another track is added, so
// add() asks again for each note.
std::vector<Note>& Song::notesOf(const Instrument& instrument) {
    const auto track = std::ranges::find(tracks_, &instrument, &Track::instrument);
    return track != tracks_.end() ? track->notes : tracks_.emplace_back(Track{&instrument}).notes;
}

Song& Song::add(const Instrument& instrument, const std::vector<Note>& notes, int semitones) {
    for (const Note& note : notes)
        notesOf(instrument).push_back({sectionStart_ + note.start, note.length, note.pitch + semitones, note.strength});
    return *this;
}

void Song::addBeat(const Beat& beat, int from, int to) {
    add(KICK, readStrokes(beat.kick, from, to));
    add(SNARE, readStrokes(beat.snare, from, to));
    add(CLAP, readStrokes(beat.clap, from, to));
    add(HAT, readStrokes(beat.hat, from, to));
    add(OPEN_HAT, readStrokes(beat.openHat, from, to));
    add(TOMS, readStrokes(beat.toms, from, to));
}

} // namespace synth
