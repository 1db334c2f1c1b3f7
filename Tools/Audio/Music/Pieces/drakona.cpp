// Drakona: the bosses' music, in F minor, with a snarling flat second, an organ and breakneck drums.
#include "Music/beats.h"
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto FANGS_CHORDS = "Fm Fm Gb Fm Fm Fm Db C";
// B4 in the second bar sits a semitone below C5 and leans into it. E5 in the last bar is the third
// of C and the leading note that pulls back to F minor.
constexpr auto FANGS =
    "F5:3 F5 C5:2 F5 Gb5 F5 C5 | Ab5:3 G5 F5:2 B4:4 C5 | Gb5:3 Gb5 Db5:2 Gb5 Ab5 Bb5 Gb5 | F5:12 r:4 |"
    "F5:3 F5 C5:2 F5 Gb5 F5 C5 | Ab5:3 Bb5 B5:2 C6:8   | Db6:3 C6 Ab5:2 F5:3 Ab5 F5:2    | E5:6 G5 C5:4";

constexpr auto WINGS_CHORDS = "Bbm Fm Db Ab Bbm Fm Gdim C";
// The seventh bar spells Gdim as G, Bb and Db, and the last steps down through C major, so both
// depend on the final two chords above.
constexpr auto WINGS =
    "Bb5:8 F5:4 Bb5 | Ab5:6 G5:2 F5:8 | Ab5:8 F5:4 Db6  | C6:12 Ab5:4 |"
    "Db6:8 C6:4 Bb5 | C6:6 Ab5:2 F5:8 | G5:4 Bb5 Db6 Bb5 | C6:8 G5:4 E5";

// E4 and B4 are the minor thirds of Dbm and Abm, which would strictly be written Fb and Cb. F5 and
// E5 in the last two bars follow Csus4 into C.
constexpr auto LAIR = "F4:12 Ab4:4 | E4:12 Ab4:4 | F4:8 C5 | B4:16 | Bb4:12 Db5:4 | Db5:8 Gb5 | F5:16 | E5:16";

// Kick and snare run for 32 steps, or two bars, while the hat is 8 steps long, so a section needs
// an even number of bars to finish the pattern.
constexpr Beat BREAKNECK{
    .kick    = "X... .... ..X. ....  X.x. .... ..X. .x..",
    .snare   = ".... X..g .g.. X...  .... X..g .... X.g.",
    .hat     = "X.xg X.x."};

constexpr Beat ONSLAUGHT{
    .kick    = "X.x. ..x. X.x. ..xx",
    .snare   = ".... X...",
    .clap    = ".... X...",
    .openHat = "X.g."};

constexpr auto SNARL = "R-rr -rO- r-rr -nr-";
// The same as SNARL but for the fourteenth and fifteenth steps.
constexpr auto HAMMER = "R-rr -rO- r-rr -rf-";

} // namespace

Song drakona() {
    Song song({.tempo = 172, .reverbSeconds = 2.2f});
    song.section("Fm Fm Fm Gb,C").crash().drums(BREAKNECK, STOP_FILL)
        .figure(GROWL_BASS, SNARL).figure(ORGAN, "X--X --X- .... ....");
    song.section(FANGS_CHORDS).crash().drums(BREAKNECK, TOM_FILL)
        .figure(GROWL_BASS, HAMMER).figure(GUITAR, "P-.p -.P- .... p.p.").pad(WARM_PAD)
        .melody(SAW_LEAD, FANGS);
    song.section(WINGS_CHORDS).crash().drums(ONSLAUGHT, STOP_FILL)
        .figure(GROWL_BASS, "R-r-").pad(ORGAN).figure(PLUCK, "3231 3230")
        .melody(WIDE_LEAD, WINGS);
    song.section("Fm Dbm Fm Abm Bbm Gb Csus4 C").crash().riser().drums(HALF_TIME, SNARE_ROLL)
        .figure(GROWL_BASS, "R--- --r- ---- ----").pad(ORGAN).figure(HARP, "5-3- 4-2-")
        .melody(BRASS, LAIR);
    // The second voice doubles the tune through melody with a shift of -1, where the last section
    // uses harmony instead.
    song.section(FANGS_CHORDS).crash().drums(ONSLAUGHT, TOM_FILL)
        .figure(GROWL_BASS, HAMMER).figure(GUITAR, "P-pp").pad(ORGAN)
        .melody(SAW_LEAD, FANGS).melody(SECOND_VOICE, FANGS, -1);
    // With no melody, the chords carry this section: their roots climb F, Gb, G, Ab, Bb, B and C,
    // and the last two bars stay on C while the suspension resolves.
    song.section("Fm Gb Gdim Ab Bbm Bdim Csus4 C").crash().riser().drums(BREAKNECK, SNARE_ROLL)
        .figure(GROWL_BASS, "R-rr -rO-").figure(ORGAN, "5343 2312").figure(STABS, "X--X --X- .... ....")
        .pad(STRINGS);
    song.section(WINGS_CHORDS).crash().drums(ONSLAUGHT, TOM_FILL)
        .figure(GROWL_BASS, "R-r-").pad(STRINGS).figure(GUITAR, "P--- --P- --p- p-p-")
        .figure(CHIP_ARPEGGIO, "3231 3230")
        .melody(WIDE_LEAD, WINGS).harmony(SECOND_VOICE, WINGS);
    return song;
}
// clang-format on

} // namespace synth
