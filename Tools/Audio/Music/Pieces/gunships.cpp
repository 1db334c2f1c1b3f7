// Gunships: a galloping rock march in G minor.
#include "Music/beats.h"
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto SORTIE_CHORDS = "Gm Gm Bb C Gm Gm Eb,F Gm";
// G4 for 2, 1 and 1 steps has the rhythm of GALLOP, so brass and bass set off together. In the
// seventh bar Eb and F get eight steps each, and the tune splits 3+3+2 for both: Bb G Eb, then A F
// C.
constexpr auto SORTIE =
    "G4:2 G4:1 G4 D5:4 C5:2 D5 F5 D5 | G5:6 F5:2 D5:8 | F5:2 F5:1 F5 D5:4 Bb4:2 D5 F5:4 | E5:6 D5:2 C5:8 |"
    "G4:2 G4:1 G4 D5:4 C5:2 D5 F5 D5 | G5:6 A5:2 Bb5:8 | Bb5:3 G5 Eb5:2 A5:3 F5 C5:2    | G5:12 r:4";

constexpr auto FORMATION_CHORDS = "Eb Bb F Gm Eb Bb Cm D";
constexpr auto FORMATION =
    "r:2 G5 G5 F5 G5:4 Bb5 | F5:6 D5:2 F5:8 | r:2 F5 F5 G5 A5:4 C6 | Bb5:6 A5:2 G5:8 |"
    "r:2 G5 G5 F5 G5:4 Bb5 | D6:6 C6:2 Bb5:8 | C6:4 G5 Eb5 G5      | A5:6 F#5:2 D5:8";

// The single-step runs spell the chords beneath them, such as C Eb G for Cm and C Eb Ab for Ab.
// The last bar has twelve single steps and an A4 of four, 12+4 = 16.
constexpr auto DOGFIGHT =
    "C5:1 Eb5 G5 Eb5 C6:4 Bb5:2 G5 F5 Eb5 | G5:6 F5:1 Eb5 C5:8 |"
    "Bb4:1 D5 G5 D5 Bb5:4 A5:2 G5 F5 D5 | G5:6 F5:1 D5 Bb4:8 |"
    "C5:1 Eb5 Ab5 Eb5 C6:4 Bb5:2 Ab5 G5 Ab5 | Bb5:3 G5 Eb5:2 G5:3 Bb5 Eb6:2 | D6:8 A5:2 G5 A5 G5 |"
    "F#5:1 G5 A5 F#5 D5 Eb5 F#5 D5 C5 D5 Eb5 C5 A4:4";

constexpr Beat PARADE{
    .kick    = "X...",
    .snare   = "X.gg x.gg X.gg xgxg"};

// The kick's X.xx hits steps 1, 3 and 4, as do R-rr in the bass and P-pp in the guitar, so the
// three should change together.
constexpr Beat CHARGE{
    .kick    = "X.xx .... X.xx ...x",
    .snare   = ".... X...",
    .hat     = "X.x."};

// The snare is written over two bars so that the pickup X.gx comes only in every second one. The
// clap needs just eight steps.
constexpr Beat FULL_THROTTLE{
    .kick    = "X... ..x. X.x. ....",
    .snare   = ".... X... .... X...  .... X... .... X.gx",
    .clap    = ".... x...",
    .openHat = "X.g."};

constexpr auto GALLOP = "R-rr";
constexpr auto CHUG = "P-pp p.pp P-pp p.P-";

} // namespace

// The piece lasts 4+8+8+4+8+8+8 = 48 bars, or 192 beats, about 76 seconds at 152 beats a minute.
Song gunships() {
    Song song({.tempo = 152, .reverbSeconds = 1.6f});
    song.section("Gm Gm Eb F").crash().drums(PARADE, TOM_FILL)
        .figure(SAW_BASS, GALLOP).figure(GUITAR, "P--- --P- ---- p.pp");
    song.section(SORTIE_CHORDS).crash().drums(CHARGE, STOP_FILL)
        .figure(SAW_BASS, GALLOP).figure(GUITAR, CHUG)
        .melody(BRASS, SORTIE);
    song.section(FORMATION_CHORDS).crash().drums(FULL_THROTTLE, TOM_FILL)
        .figure(SAW_BASS, "R-r- r-o-").figure(GUITAR, "P--- ---- --P- p-p-").pad(STRINGS)
        .melody(SAW_LEAD, FORMATION);
    // F/G and Eb/G keep G in the bass, so the harmony moves over one held note for three bars
    // until D breaks away.
    song.section("Gm F/G Eb/G D").crash().riser().drums(PARADE, SNARE_ROLL)
        .figure(SAW_BASS, "r... r.rr").pad(ORGAN).figure(PLUCK, "0.12 3.21").crescendo(PLUCK);
    // The drums drop to one main snare hit a bar, but the bass keeps its gallop, so the pace holds
    // under the solo.
    song.section("Cm Cm Gm Gm Ab Eb Dsus4 D").crash().drums(HALF_TIME, TOM_FILL)
        .figure(SAW_BASS, GALLOP).figure(GUITAR, "P--- ---- ---- p.pp").pad(ORGAN)
        .melody(PULSE_LEAD, DOGFIGHT);
    song.section(SORTIE_CHORDS).crash().drums(CHARGE, SNARE_ROLL)
        .figure(SAW_BASS, GALLOP).figure(GUITAR, CHUG)
        .melody(BRASS, SORTIE).harmony(SECOND_VOICE, SORTIE);
    song.section(FORMATION_CHORDS).crash().drums(FULL_THROTTLE, TOM_FILL)
        .figure(SAW_BASS, "R-r- r-o-").figure(GUITAR, "P-p-").pad(STRINGS).figure(CHIP_ARPEGGIO, "3210")
        .melody(SAW_LEAD, FORMATION).harmony(SECOND_VOICE, FORMATION);
    return song;
}
// clang-format on

} // namespace synth
