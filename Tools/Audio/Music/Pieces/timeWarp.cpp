// Time Warp: B minor in seven-eight time, so that every bar arrives early; its last chorus slips up a tone.
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto CLOCKWORK_CHORDS = "Bm Bm E E G A Bm F#";
// A bar is fourteen steps, here mostly seven notes or rests of two, and the rest on the third
// keeps the odd count audible.
constexpr auto CLOCKWORK =
    "B4:2 F#5 r F#5 E5 D5 E5  | F#5:4 B5 F#5:6 | B4:2 G#5 r G#5 F#5 E5 F#5 | G#5:4 B5 E5:6 |"
    "D5:2 G5 r B5 A5 G5 F#5   | E5:4 A5 C#6:6  | D6:2 C#6 B5 F#5 D5 E5 F#5 | C#5:8 r:6";

constexpr auto VORTEX_CHORDS = "G A F#m Bm Em A D F#";
// Every bar changes note at step 8, with lengths such as 8+2+2+2 or 4+4+6, so the tune agrees with
// the 4+4+2+2+2 grouping of the drums.
constexpr auto VORTEX =
    "B5:8 A5:2 G5 D5 | E5:4 A5 C#6:6 | A5:8 G5:2 F#5 C#5 | D5:4 F#5 B5:6 |"
    "G5:8 F#5:2 E5 B4 | C#5:4 E5 A5:6 | A5:4 F#5 D6:6    | C#6:8 A#5:6";

// B5 over Bm slips to Bb5 over Gm, the minor third of that chord, so the two spellings are
// deliberate and must follow the chords.
constexpr auto STANDSTILL =
    "F#5:8 B5:6 | Bb5:8 G5:6 | G5:8 Eb5:6 | F#5:14 | D6:8 B5:6 | D6:8 Bb5:6 | B5:8 G5:6 | A#5:14";

// The spaces mark groups of 4+4+2+2+2 = 14 steps. The sixteen-step beats in beats.h would overrun
// this bar, so the piece has its own.
constexpr Beat TICKING{
    .kick    = "X... .... x. .. ..",
    .hat     = "X.g. X.g. X. g. gg"};

constexpr Beat LURCH{
    .kick    = "X... ..x. X. .. ..",
    .snare   = ".... X... .. .. X.",
    .hat     = "Xgxg Xgxg Xg xg xg"};

// The open hat falls on steps 3, 7 and 11, just where the closed hat is silent.
constexpr Beat SPIN{
    .kick    = "X... X... X. .. X.",
    .snare   = ".... X... .. .g X.",
    .clap    = ".... X... .. .. X.",
    .hat     = "xg.g xg.g xg .g xg",
    .openHat = "..x. ..x. .. x. .."};

// The toms climb from low to high over the last six steps, the reverse of the falling TOM_FILL.
constexpr Beat REWIND{
    .kick    = "X... X... X. .. ..",
    .snare   = "..g. X.xx .. .. ..",
    .toms    = ".... .... ll mm hh"};

constexpr auto SQUELCH = "Rr.O r.Or R. fO ro";
constexpr auto GEARS = "0231 0231 02 43 21";

} // namespace

// At four steps to a beat, a bar of 14 is three and a half beats, so 48 bars make 168 beats, or 70
// seconds at 144 beats a minute.
Song timeWarp() {
    Song song({.tempo = 144, .stepsPerBar = 14});
    song.section("Bm Bm E F#").crash().drums(LURCH, REWIND)
        .figure(ACID_BASS, SQUELCH).crescendo(ACID_BASS).figure(CHIP_ARPEGGIO, GEARS).pad(WARM_PAD);
    song.section(CLOCKWORK_CHORDS).crash().drums(LURCH, REWIND)
        .figure(ACID_BASS, SQUELCH).figure(STABS, "X-.. ..x. .. X- ..").pad(WARM_PAD)
        .melody(PULSE_LEAD, CLOCKWORK);
    song.section(VORTEX_CHORDS).crash().drums(SPIN, REWIND)
        .figure(ACID_BASS, "r.Or r.Or r. Or Or").pad(STRINGS).figure(PLUCK, GEARS)
        .melody(WIDE_LEAD, VORTEX);
    song.section("Bm Gm Eb Bm Bm Gm Em F#").crash().riser().drums(TICKING, REWIND)
        .figure(ACID_BASS, "r-.r ..r. o- r- r.").pad(WARM_PAD).figure(HARP, "43210")
        .melody(BELL, STANDSTILL);
    song.section(CLOCKWORK_CHORDS).crash().riser().drums(SPIN, REWIND)
        .figure(ACID_BASS, SQUELCH).figure(STABS, "X-.. ..x. .. X- ..").figure(CHIP_ARPEGGIO, GEARS)
        .melody(PULSE_LEAD, CLOCKWORK).harmony(SECOND_VOICE, CLOCKWORK);
    // The 2 is the rise in semitones, so G sounds as A, while chords and tune stay written in the
    // old key.
    song.section(VORTEX_CHORDS, 2).crash().drums(SPIN, REWIND)
        .figure(ACID_BASS, "r.Or r.Or r. Or Or").pad(STRINGS).figure(PLUCK, GEARS)
        .melody(WIDE_LEAD, VORTEX).harmony(SECOND_VOICE, VORTEX);
    // Without the shift the music is back in the written key, and it ends on F#, the dominant,
    // which leads to the opening Bm.
    song.section("A G Em F#").crash().drums(LURCH, REWIND)
        .figure(ACID_BASS, SQUELCH).pad(STRINGS).figure(PLUCK, "5432 4321 32 10 12");
    return song;
}
// clang-format on

} // namespace synth
