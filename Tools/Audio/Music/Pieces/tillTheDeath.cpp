// Till the Death: the stage is won, and the title's call rings out in D major.
#include "Music/beats.h"
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto FANFARE = "A4:2 D5 F#5 A5:6 F#5:2 A5 | B5:3 G5 B5:2 C#6:3 A5 E5:2";

// This is the title's THEME brightened to major at first, F#5:4 where that has F5:4. The two are
// separate strings, so a change to one must be made in the other by hand.
constexpr auto LAP_OF_HONOUR =
    "D5:6 A4:2 D5 E5 F#5:4 | G5:6 F#5:2 D5:8 | D5:6 B4:2 D5 F#5 B5:4 | A5:12 E5:4 |"
    "D5:6 A4:2 D5 E5 F#5:4 | B5:6 A5:2 G5:8  | G5:4 F#5:2 E5 B5:4 G5 | A5:12 r:4";

// These are the first two bars of the title's ASCENT, note for note.
constexpr auto HOMECOMING = "F5:3 G5 A5:2 Bb5:8 | G5:3 A5 Bb5:2 C6:8";

} // namespace

Song tillTheDeath() {
    Song song({.tempo = 126, .reverbSeconds = 2.6f, .loops = false});
    song.section("D G,A").crash().drums(HEARTBEAT, SNARE_ROLL)
        .figure(SAW_BASS, "R--- --r- R-r- r-r-").pad(STRINGS)
        .melody(BRASS, FANFARE).harmony(SECOND_VOICE, FANFARE);
    song.section("D G Bm A D G Em Asus4,A").crash().drums(FOUR_ON_THE_FLOOR, TOM_FILL)
        .figure(SAW_BASS, "r-Or").pad(STRINGS).figure(PLUCK, "0123 4321")
        .melody(WIDE_LEAD, LAP_OF_HONOUR);
    song.section("Bb C").crash().riser().drums(STOP_FILL, SNARE_ROLL)
        .figure(SAW_BASS, "R--R --R- R-r- r-r-").pad(STRINGS)
        .melody(BRASS, HOMECOMING).harmony(SECOND_VOICE, HOMECOMING);
    // The beat is empty, so LAST_BLOW supplies all the drums of this single bar, and D6:16 holds
    // for the whole of it.
    song.section("D").crash().drums(TACET, LAST_BLOW)
        .figure(SAW_BASS, "R--- ---- ---- ----").pad(STRINGS).figure(HARP, "0123 456- ---- ----")
        .melody(BRASS, "D6:16").harmony(SECOND_VOICE, "D6:16");
    return song;
}
// clang-format on

} // namespace synth
