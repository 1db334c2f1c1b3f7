// The title: a broad, heroic anthem in D minor. Its opening call returns in the win and game-over pieces.
#include "Music/beats.h"
#include "Music/pieces.h"

namespace synth {
namespace {

// clang-format off
constexpr auto THEME_CHORDS = "Dm Bb F C Dm Bb Gm A";
// The first bar, 6+2+2+2+4 = 16, returns at the fifth. The game-over LAMENT has the same shape a
// fourth lower in its own string, so it does not follow changes made here.
constexpr auto THEME =
    "D5:6 A4:2 D5 E5 F5:4 | G5:6 F5:2 D5:8  | C5:6 A4:2 C5 F5 A5:4 | G5:12 E5:4 |"
    "D5:6 A4:2 D5 E5 F5:4 | Bb5:6 A5:2 F5:8 | G5:4 F5:2 E5 D5:4 G5 | E5:12 r:4";

constexpr auto ASCENT_CHORDS = "Bb C Am Dm Gm C F Asus4,A";
// The second bar repeats the first a step higher. In the last, D5 and C#5 take eight steps each to
// match Asus4 and A, the fourth falling to the third.
constexpr auto ASCENT =
    "F5:3 G5 A5:2 Bb5:8 | G5:3 A5 Bb5:2 C6:8 | C6:4 A5 E5 G5     | F5:6 E5:2 D5:8 |"
    "D5:3 F5 G5:2 Bb5:8 | C6:6 Bb5:2 A5:4 G5 | A5:6 G5:2 F5:4 C5 | D5:8 C#5";

// E5 can be held through the last bar because it is the fifth of both Asus4 and A.
constexpr auto CALL = "D5:6 A4:2 D5 E5 F5:4 | D5:16 | D5:6 G4:2 D5 F5 G5:4 | E5:16";

// The last bar keeps to E5 and A5, which belong to both Asus4 and A, so neither clashes when the
// chord changes halfway.
constexpr auto STARLIGHT =
    "r:4 D5 F5 Bb5 | A5:12 F5:4 | r:4 D5 F5 A5  | A5:6 G5:2 F5:8 |"
    "r:4 D5 F5 Bb5 | A5:8 D6    | Bb5:6 G5 Eb5:4 | E5:8 A5";

} // namespace

// The sections make 4+8+8+8+8 = 36 bars, or 144 beats, about 77 seconds at 112 beats a minute.
Song title() {
    Song song({.tempo = 112, .reverbSeconds = 2.6f});
    song.section("Dm Bbmaj7 Gm7 Asus4,A").crash().riser().drums(HEARTBEAT, TOM_FILL)
        .figure(SAW_BASS, "R-r-").crescendo(SAW_BASS).pad(STRINGS).figure(PLUCK, "0123 2123")
        .melody(BELL, CALL);
    song.section(THEME_CHORDS).crash().drums(BACKBEAT, TOM_FILL)
        .figure(SAW_BASS, "R-r- r-r- R-r- r-or").pad(STRINGS).figure(PLUCK, "0123 2123")
        .melody(BRASS, THEME);
    song.section(ASCENT_CHORDS).crash().drums(FOUR_ON_THE_FLOOR, STOP_FILL)
        .figure(SAW_BASS, "r-Or").pad(STRINGS).figure(STABS, "X-.x -.x- ..x- .x-.")
        .melody(WIDE_LEAD, ASCENT);
    song.section("Gm7 Dm Bbmaj7 F Gm7 Dm Eb Asus4,A").crash().riser().drums(HALF_TIME, SNARE_ROLL)
        .figure(SAW_BASS, "r--- ---- --r- f-o-").pad(WARM_PAD).figure(HARP, "0-2- 3-1- 4-2- 3-1-")
        .melody(BELL, STARLIGHT);
    song.section(THEME_CHORDS).crash().drums(FOUR_ON_THE_FLOOR, TOM_FILL)
        .figure(SAW_BASS, "r-Or").pad(STRINGS).figure(PLUCK, "0123 4321")
        .melody(WIDE_LEAD, THEME).harmony(SECOND_VOICE, THEME);
    return song;
}
// clang-format on

} // namespace synth
