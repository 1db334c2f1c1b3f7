// Venus at Night: a lazy, swung nocturne in F sharp minor.
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto VERSE_CHORDS = "F#m7 Dmaj7 Bm7 C#m7 F#m7 Dmaj7 Bm7 C#7";
// Bars that start with r:2 bring the tune in late, yet still total 16: 2+2+1+3+4+2+2. E#5 in the
// last bar is the third of C#7, a semitone under the home note F#.
constexpr auto VERSE =
    "r:2 C#5 E5:1 F#5:3 A5:4 G#5:2 E5 | F#5:6 C#5 r:4 | r:2 B4 D5:1 E5:3 F#5:4 A5:2 F#5 | G#5:3 E5:9 r:4 |"
    "r:2 C#5 E5:1 F#5:3 A5:4 B5:2 A5  | C#6:6 A5 r:4  | B5:3 A5 F#5:2 D5:4 E5:2 F#5     | G#5:6 E#5 r:4";

constexpr auto CHORUS_CHORDS = "Dmaj7 E C#m7 F#m7 Bm7 E7 A C#sus4,C#";
// The last bar gives F#5 and E#5 eight steps each, since C#sus4 and C# share it and the fourth
// must fall as the chord changes.
constexpr auto CHORUS =
    "A5:6 F#5:2 A5:3 C#6:5 | B5:10 G#5:2 A5 B5 | G#5:6 E5:2 G#5:3 B5:5 | A5:10 F#5:2 G#5 A5 |"
    "F#5:6 D5:2 F#5:3 A5:5 | G#5:6 B5 D6:4     | C#6:6 B5:2 G#5:4 E5   | F#5:8 E#5";

// The second bar repeats the first one scale step lower, as Gmaj7 moves to F#m7. B5 in the last
// bar is the seventh of C#7.
constexpr auto MOONRISE =
    "B5:3 F#5 D5:2 F#5:8 | A5:3 E5 C#5:2 E5:8 | B5:3 F#5 D5:2 F#5:4 D6 | C#6:8 B5:4 G#5";

constexpr Beat BRUSHED{
    .kick    = "X... ...x ..x. ....",
    .clap    = ".... x... .... x...",
    .hat     = "x.xg x.xg x.xg xgxg"};

// The closed hat leaves the last two steps empty so that the open hat on step 15 is heard alone.
// The kick spans two bars.
constexpr Beat STRUT{
    .kick    = "X..x ...x ..X. ....  X..x ...x ..X. .x..",
    .snare   = ".... X... .g.. X..g",
    .clap    = ".... x...",
    .hat     = "Xgxg Xgxg Xgxg Xg..",
    .openHat = ".... .... .... ..x."};

// The kick is that of BRUSHED, so the groove carries on into the fill. The hat stops halfway, and
// the toms fall from high to low on the last beat.
constexpr Beat TURN{
    .kick    = "X... ...x ..x. ....",
    .snare   = ".... X..g .g.x ....",
    .hat     = "x.xg x.x. .... ....",
    .toms    = ".... .... .... hm.l"};

constexpr auto WALK = "R--r ..o. ..R- .f-o";
constexpr auto COMPING = "X--- --x- ---. .x--";

} // namespace

Song venusAtNight() {
    Song song({.tempo = 104, .swing = 0.22, .reverbSeconds = 3});
    song.section("F#m7 Dmaj7 Bm7 C#m7").drums(BRUSHED, TURN)
        .figure(ROUND_BASS, WALK).figure(ELECTRIC_PIANO, COMPING).figure(HARP, "..4- 3-.2 -.1- 2-3-");
    song.section(VERSE_CHORDS).drums(BRUSHED, TURN)
        .figure(ROUND_BASS, WALK).figure(ELECTRIC_PIANO, COMPING)
        .melody(FLUTE, VERSE);
    song.section(CHORUS_CHORDS).crash().drums(STRUT, TURN)
        .figure(ROUND_BASS, "R--r ..or ..R- f-of").pad(STRINGS).figure(HARP, "0123 4-3- 2-3- 1-2-")
        .melody(SAW_LEAD, CHORUS);
    // The beat is written in place and has only a hat, on the third step of each beat, so the
    // rhythm nearly vanishes before the fill.
    song.section("Gmaj7 F#m7 Gmaj7 C#sus4,C#7").riser().drums({.hat = "..x."}, TURN)
        .figure(ROUND_BASS, "R--- ---- ---- f-o-").pad(WARM_PAD).figure(ELECTRIC_PIANO, "0-1- 2-3- ---- ----")
        .melody(BELL, MOONRISE);
    // The harp takes the harmony here, where the final chorus uses SECOND_VOICE.
    song.section(VERSE_CHORDS).crash().drums(STRUT, TURN)
        .figure(ROUND_BASS, WALK).figure(ELECTRIC_PIANO, COMPING).pad(WARM_PAD)
        .melody(FLUTE, VERSE).harmony(HARP, VERSE);
    song.section(CHORUS_CHORDS).crash().drums(STRUT, TURN)
        .figure(ROUND_BASS, "R--r ..or ..R- f-of").pad(STRINGS).figure(ELECTRIC_PIANO, COMPING)
        .melody(SAW_LEAD, CHORUS).harmony(SECOND_VOICE, CHORUS);
    return song;
}
// clang-format on

} // namespace synth
