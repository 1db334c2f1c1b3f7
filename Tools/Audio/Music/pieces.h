// The soundtrack, and the file that each piece is written to.
#pragma once

#include "Music/song.h"

namespace synth {

// Each call composes its piece and returns it by value, so the caller owns the result. Its tracks
// point to the shared instruments and do not copy them.
Song title();
Song darkstar();
Song gargantua();
Song gunships();
Song questVita();
Song timeWarp();
Song venusAtNight();
Song drakona();
Song tillTheDeath();
Song gameOver();

// Holds the function and not a finished Song, so the table can be constexpr and a piece is
// composed only when `compose` is called.
struct Piece {
    const char* file;
    Song (*compose)();
};

// clang-format off
constexpr Piece PIECES[] = {
    {"TitleTrack/title.mp3",             title},
    {"Darkstar/darkstarAll.mp3",         darkstar},
    {"Gargantua/gargantuaAll.mp3",       gargantua},
    {"Gunships/gunshipsAll.mp3",         gunships},
    {"QuestVita/questVitaAll.mp3",       questVita},
    {"TimeWarp/timeWarpAll.mp3",         timeWarp},
    {"VenusAtNight/venusAtNightAll.mp3", venusAtNight},
    {"Drakona/Drakona.mp3",              drakona},
    {"TillTheDeath/tillTheDeath.mp3",    tillTheDeath},
    {"GameOver/gameOver.mp3",            gameOver},
};
// clang-format on

} // namespace synth
