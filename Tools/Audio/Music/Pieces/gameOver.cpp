// Game over: the title's call, slowed to a lament in A minor over a sinking bass.
#include "Music/beats.h"
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto LAMENT = "A4:6 E4:2 A4 B4 C5:4 | E5:6 D5:2 B4:8 | C5:6 A4:2 F4:4 D5 | A4:8 G#4";

constexpr Beat CORTEGE{
    .kick    = "X... .... x..x ....",
    .toms    = "l... .... .... ...."};

} // namespace

Song gameOver() {
    Song song({.tempo = 76, .reverbSeconds = 3.6f, .loops = false});
    song.section("Am Em/G F,Dm Esus4,E").crash().drums(CORTEGE, CORTEGE)
        .figure(ROUND_BASS, "R--- ----").pad(STRINGS).figure(ELECTRIC_PIANO, "0-1- 2-1-")
        .melody(FLUTE, LAMENT);
    song.section("Am").drums(TACET, LAST_BLOW)
        .figure(ROUND_BASS, "R--- ---- ---- ----").pad(WARM_PAD).figure(HARP, "5-4- 3-2- ---- ----")
        .melody(FLUTE, "A4:12 r:4");
    return song;
}
// clang-format on

} // namespace synth
