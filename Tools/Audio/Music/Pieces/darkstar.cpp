// Darkstar: the first stages' music, an eager chase in E minor.
#include "Music/beats.h"
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto VERSE_CHORDS = "Em Em C D Em Em Am B";
// A length counts steps and holds for the notes after it until another is given, so the first bar
// is 3+3+2+3+3+2 = 16. Each bar must make 16, and the eight bars match the eight entries of
// VERSE_CHORDS.
constexpr auto VERSE =
    "E5:3 B4 E5:2 G5:3 F#5 D5:2 | E5:6 B4:2 r:4 B4:2 D5 | E5:3 C5 E5:2 G5:3 A5 G5:2 | F#5:6 D5:2 A4:4 r |"
    "E5:3 B4 E5:2 G5:3 F#5 D5:2 | E5:6 B5:2 r:4 B5:2 A5 | C6:3 B5 A5:2 E5:3 G5 A5:2 | F#5:8 D#5:4 r";

// Every bar opens on the root of its chord, A, B, C and D, so new chords in that section would
// need a new line here.
constexpr auto CLIMB =
    "A4:2 C5 E5:8 D5:2 C5 | B4:2 D5 F#5:8 E5:2 D5 | C5:2 E5 G5:8 F#5:2 E5 | D5:2 F#5 A5:4 F#5:2 G5 A5:4";

constexpr auto CHORUS_CHORDS = "C D G Em C D Bsus4 B";
// The E5 that ends the seventh bar is the suspended fourth of Bsus4, and it falls to D#5, the
// third of B, as the chord resolves.
constexpr auto CHORUS =
    "G5:6 E5 G5:4 | A5:6 F#5 A5:4 | B5:4 D6:2 B5:4 A5:2 G5 A5 | B5:6 G5:2 E5:8 |"
    "G5:6 E5 G5:4 | A5:6 D6 C6:4  | B5:6 F#5 E5:4             | D#5:6 F#5 B5:4";

constexpr auto DRIFT =
    "B5:6 G5 E5:4 | B5:6 G5 C5:4 | C6:6 A5 E5:4 | B5:12 r:4 | B5:6 G5 E5:4 | E6:6 B5 G5:4 | A5:6 G5 E5:4 | F#5:16";

constexpr auto ENGINE = "R.rr O.rr R.rr O.ro";

} // namespace

// The sections add up to 4+8+4+8+8+8+8 = 48 bars, or 192 beats, about 83 seconds at 138 beats a
// minute.
Song darkstar() {
    Song song({.tempo = 138});
    song.section("Em Em C D").crash().drums(BACKBEAT, SNARE_ROLL)
        .figure(SAW_BASS, ENGINE).figure(PLUCK, "3203 2032 0320 4321").crescendo(PLUCK).pad(WARM_PAD);
    song.section(VERSE_CHORDS).crash().drums(BACKBEAT, TOM_FILL)
        .figure(SAW_BASS, ENGINE).pad(WARM_PAD).figure(PLUCK, "2.0. 1.0. 2.0. 1.02")
        .melody(SAW_LEAD, VERSE);
    song.section("Am Bm C D").riser().drums(HALF_TIME, SNARE_ROLL)
        .figure(SAW_BASS, "R-r-").pad(STRINGS).figure(CHIP_ARPEGGIO, "0123").crescendo(CHIP_ARPEGGIO)
        .melody(SAW_LEAD, CLIMB);
    song.section(CHORUS_CHORDS).crash().drums(FOUR_ON_THE_FLOOR, STOP_FILL)
        .figure(SAW_BASS, ".rOr").pad(STRINGS).figure(PLUCK, "3203 2032 0320 4321")
        .melody(WIDE_LEAD, CHORUS);
    song.section("Em Cmaj7 Am7 Bm7 Em Cmaj7 Am7 Bsus4,B").crash().riser().drums(HEARTBEAT, TOM_FILL)
        .figure(SAW_BASS, "r--r --r- r--r --o-").pad(WARM_PAD).figure(PLUCK, "0210 2102").crescendo(PLUCK)
        .melody(BELL, DRIFT);
    // Melody and harmony read the same text, so an edit to VERSE changes both voices here and the
    // first verse too.
    song.section(VERSE_CHORDS).crash().drums(FOUR_ON_THE_FLOOR, SNARE_ROLL)
        .figure(SAW_BASS, ENGINE).figure(STABS, "..X- ..x. .X-. x.x.")
        .melody(SAW_LEAD, VERSE).harmony(SECOND_VOICE, VERSE);
    song.section(CHORUS_CHORDS).crash().drums(FOUR_ON_THE_FLOOR, TOM_FILL)
        .figure(SAW_BASS, ".rOr").pad(STRINGS).figure(CHIP_ARPEGGIO, "0123 4321")
        .melody(WIDE_LEAD, CHORUS).harmony(SECOND_VOICE, CHORUS);
    return song;
}
// clang-format on

} // namespace synth
