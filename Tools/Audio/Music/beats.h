// The beats and fills in four-four time that the pieces share.
#pragma once

#include "Music/song.h"

namespace synth {

// clang-format off
constexpr Beat TACET{};

constexpr Beat HEARTBEAT{
    .kick    = "x... .... x... ....",
    .hat     = "..x. ..x. ..x. ..xg"};

// Kick and snare are two bars long and the hat one, so an odd number of bars would cut the pattern
// short.
constexpr Beat BACKBEAT{
    .kick    = "X... .... X.x. ....  X... ...x X.x. ....",
    .snare   = ".... X... .... X...  .... X... .... X..g",
    .hat     = "X.xg X.xg X.xg X.xg"};

// The closed hat skips the third step of each beat, where the open hat sounds.
constexpr Beat FOUR_ON_THE_FLOOR{
    .kick    = "X...",
    .snare   = ".... X...",
    .clap    = ".... X...",
    .hat     = "xg.g",
    .openHat = "..x."};

// The main snare hit comes once a bar, on step 9, not on 5 and 13 as in BACKBEAT, so the music
// seems slower at the same tempo.
constexpr Beat HALF_TIME{
    .kick    = "X... ..x. .... ....  X..x ..x. .... ..x.",
    .snare   = ".... .... X... ....",
    .hat     = "X.g. x.g. x.g. x.gg"};

constexpr Beat TOM_FILL{
    .kick    = "X... X... x... x...",
    .snare   = ".... X..x .... ....",
    .hat     = "x.x. x... .... ....",
    .toms    = ".... .... hhhm mmll"};

constexpr Beat SNARE_ROLL{
    .kick    = "X...",
    .snare   = "g.g. g.gg xgxx xxXX"};

// Kick and snare strike together on steps 1, 4 and 7, then a gap leads to the snare's pickup on
// 13, 15 and 16.
constexpr Beat STOP_FILL{
    .kick    = "X..X ..X. .... ....",
    .snare   = "X..X ..X. .... x.XX",
    .openHat = ".... ..X. .... ...."};

constexpr Beat LAST_BLOW{
    .kick    = "X... .... .... ....",
    .toms    = "l... .... .... ...."};
// clang-format on

} // namespace synth
