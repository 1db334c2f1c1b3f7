// Quest Vita: a bright adventure in A major, bounding along in twelve-eight time.
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto ROAD_CHORDS = "A G/A D A F#m D Bm E";
// Each bar makes twelve steps, three to a beat: the first is 2+1+3+2+1+2+1 = 12. The pairs of 2
// and 1 give the tune its lilt.
constexpr auto ROAD =
    "A4:2 C#5:1 E5:3 A5:2 E5:1 C#5:2 E5:1 | D5:3 B4:2 D5:1 G5:6 | F#5:2 G5:1 A5:3 F#5:2 E5:1 D5:2 F#5:1 | E5:9 r:3 |"
    "A4:2 C#5:1 F#5:3 A5:2 G#5:1 F#5:2 E5:1 | F#5:3 A5:2 B5:1 A5:6 |"
    "B5:2 A5:1 F#5:3 D5:2 E5:1 F#5:2 A5:1 | G#5:6 E5:3 r";

constexpr auto VISTA_CHORDS = "D E C#m F#m D E F G";
// The seventh bar has C6 where the third has C#6, because the F chord, from outside A major, needs
// the natural.
constexpr auto VISTA =
    "A5:6 F#5:3 A5 | B5:6 G#5:3 B5       | C#6:5 B5:1 G#5:3 E5 | A5:5 G#5:1 F#5:6 |"
    "A5:6 F#5:3 A5 | B5:6 E5:2 G#5:1 B5:3 | C6:6 A5:3 C6        | D6:6 B5:2 A5:1 G5:2 B5:1";

// A5 and G#5 get six steps each because Esus4 and E share the last bar: A is the suspended fourth
// and G# the third it falls to.
constexpr auto GLADE =
    "C#5:3 F#5 A5:6 | G#5:3 E5 C#5:6 | D5:3 F#5 B5:5 A5:1 | E5:12 |"
    "D5:3 F#5 B5:6  | A5:3 F#5 C#6:6 | B5:3 G5 D5:5 G5:1  | A5:6 G#5";

// The piece needs beats of its own, since those in beats.h are built for bars of sixteen steps and
// would not line up with twelve.
constexpr Beat CANTER{
    .kick    = "X.. ..x X.. ...",
    .snare   = "... X.. ... X..  ... X.. ... X.g",
    .hat     = "X.x"};

// The two hats interlock: xg. leaves the third step of each beat empty and ..x fills it.
constexpr Beat JIG{
    .kick    = "X..",
    .snare   = "... X.. ..g X..",
    .clap    = "... x..",
    .hat     = "xg.",
    .openHat = "..x"};

constexpr Beat AMBLE{
    .kick    = "x.. ... ..x ...",
    .hat     = "x.g xgg"};

// The toms take over where the snare stops and run from high to low through the last six steps.
constexpr Beat TUMBLE{
    .kick    = "X..",
    .snare   = "... Xgx ... ...",
    .toms    = "... ... hhm mll"};

constexpr auto BOUNCE = "R-r O-r R-r F-o";

} // namespace

// The two step counts belong together: 12 / 3 gives four beats a bar. Patterns of 3, 6, 12 or 24
// steps fit that bar evenly. The 44 bars make 176 beats, which is 80 seconds at 132 beats a
// minute.
Song questVita() {
    Song song({.tempo = 132, .stepsPerBeat = 3, .stepsPerBar = 12, .echoSteps = 2});
    song.section("A G/A F G").crash().drums(CANTER, TUMBLE)
        .figure(ROUND_BASS, BOUNCE).figure(CHIP_ARPEGGIO, "012 345 432 321").pad(STRINGS);
    song.section(ROAD_CHORDS).crash().drums(CANTER, TUMBLE)
        .figure(ROUND_BASS, BOUNCE).figure(STABS, "..x X.. ..x X..").pad(WARM_PAD)
        .melody(PULSE_LEAD, ROAD);
    song.section(VISTA_CHORDS).crash().drums(JIG, TUMBLE)
        .figure(ROUND_BASS, "R-o").pad(STRINGS).figure(PLUCK, "012 321")
        .melody(BRASS, VISTA);
    song.section("F#m C#m Bm A Bm F#m G Esus4,E").crash().riser().drums(AMBLE, TUMBLE)
        .figure(ROUND_BASS, "r-- --- --r f--").pad(WARM_PAD).figure(HARP, "012 321")
        .melody(FLUTE, GLADE);
    song.section(ROAD_CHORDS).crash().drums(JIG, TUMBLE)
        .figure(ROUND_BASS, BOUNCE).figure(STABS, "..x X.. ..x X..").figure(HARP, "345 432")
        .melody(PULSE_LEAD, ROAD).harmony(SECOND_VOICE, ROAD);
    song.section(VISTA_CHORDS).crash().drums(JIG, TUMBLE)
        .figure(ROUND_BASS, "R-o").pad(STRINGS).figure(CHIP_ARPEGGIO, "012 345 432 321")
        .melody(WIDE_LEAD, VISTA).harmony(SECOND_VOICE, VISTA);
    return song;
}
// clang-format on

} // namespace synth
