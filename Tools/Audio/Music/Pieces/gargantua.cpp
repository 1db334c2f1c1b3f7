// Gargantua: something vast on the move, in C minor, with low brass and war drums.
#include "Music/beats.h"
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto TREAD_CHORDS = "Cm Cm Ab Fm Cm Eb Db G";
// The fifth bar opens like the first but climbs to C5 instead of sinking to Eb4. The last bar
// spells G major upwards and ends on B4, the leading note of C minor.
constexpr auto TREAD =
    "C4:6 G4 F4:2 Eb4 | G4:3 F4:1 Eb4:2 D4 C4:8 | C4:6 Ab4 G4:2 Eb4 | F4:12 r:4 |"
    "C4:6 G4 Bb4:2 C5 | Bb4:3 Ab4:1 G4:2 F4 G4:8 | Ab4:6 F4 Db4:4    | D4:6 G4 B4:4";

constexpr auto SUMMIT_CHORDS = "Ab Bb Gm Cm Fm Ab Gsus4 G";
// C5 at the end of the seventh bar is the suspended fourth of Gsus4. The last bar brings it down
// to B4, the third of G, by way of D5.
constexpr auto SUMMIT =
    "Eb5:8 C5:3 Eb5 Ab5:2 | F5:8 D5:3 F5 Bb5:2 | Bb5:6 G5:2 D5:4 F5 | Eb5:6 D5:2 C5:8 |"
    "F5:8 Ab5:3 G5 F5:2   | C6:8 Bb5:4 Ab5     | G5:12 C5:4         | D5:8 B4";

// B5 stands for Cb, the minor third of Abm, so the second bar still spells its chord.
constexpr auto HORIZON = "G5:4 Eb5 C6:8 | B5:4 Ab5 Eb5:8 | G5:4 Eb5 C6:6 Eb6:2 | D6:8 B5";

constexpr Beat WAR_DRUMS{
    .kick    = "X..x ..x. X... ....",
    .hat     = "..g. ..x.",
    .toms    = "l... l..l ..m. h.mm"};

// Kick and toms are two bars long. The toms enter only at the very end, middle then low, and the
// kick's extra hit falls with the low one on step 32.
constexpr Beat STOMP{
    .kick    = "X..x ..x. ..X. ....  X..x ..x. ..X. ...x",
    .snare   = ".... X... .... X...",
    .clap    = ".... X...",
    .hat     = "X.x. x.xg",
    .toms    = ".... .... .... ....  .... .... .... ..ml"};

constexpr auto RIFF = "R--r --r- ..R- o-f-";

} // namespace

Song gargantua() {
    Song song({.tempo = 92, .reverbSeconds = 3.2f});
    song.section("Cm Cm Db Cm,G").crash().drums(WAR_DRUMS, TOM_FILL)
        .figure(GROWL_BASS, RIFF).pad(WARM_PAD).figure(PLUCK, "0010 0200").crescendo(PLUCK);
    song.section(TREAD_CHORDS).crash().drums(STOMP, TOM_FILL)
        .figure(GROWL_BASS, RIFF).figure(PLUCK, "3343 3533").pad(WARM_PAD)
        .melody(BRASS, TREAD);
    song.section(SUMMIT_CHORDS).crash().drums(STOMP, STOP_FILL)
        .figure(GROWL_BASS, "R-rr").pad(STRINGS).figure(GUITAR, "P--- --p- --P- ----")
        .melody(WIDE_LEAD, SUMMIT);
    song.section("Cm Abm Cm G").riser().drums(WAR_DRUMS, SNARE_ROLL)
        .figure(GROWL_BASS, "r--- ---- ---- ----").pad(ORGAN).figure(HARP, "0123 4321")
        .melody(BELL, HORIZON);
    // The brass takes TREAD with a shift of 1 while the second voice keeps it as written, so the
    // tune is doubled, not harmonised.
    song.section(TREAD_CHORDS).crash().drums(STOMP, TOM_FILL)
        .figure(GROWL_BASS, RIFF).figure(GUITAR, "P--p --p- ..P- ----").pad(STRINGS)
        .melody(BRASS, TREAD, 1).melody(SECOND_VOICE, TREAD);
    return song;
}
// clang-format on

} // namespace synth
