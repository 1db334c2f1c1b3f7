// The game's path tables.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/pathTable.h"

namespace kelbrin::vorthane {

// Rammers: each ends by running straight down a visible lane, through the guns' line.
extern const PathTable paths01; // straight down one lane
extern const PathTable paths02; // long S-bends between two lanes
extern const PathTable paths03; // a snake over the whole width
extern const PathTable paths04; // in from the side, then a long bend down into a lane
extern const PathTable paths05; // the same, at other heights and into other lanes
extern const PathTable paths11; // short S-bends over three lanes and back
extern const PathTable paths12; // down, with one S-bend into the next lane

// Bombers and shooters: each fires over lane centres.
extern const PathTable paths06; // sweeps over the whole width
extern const PathTable paths07; // sweeps over half the width
extern const PathTable paths08; // a staircase on the lane edges
extern const PathTable paths09; // one straight crossing
extern const PathTable paths13; // a V, with a left and a right firing pattern

// Barriers: a lead-in, a repeated loop and an exit.
extern const PathTable paths14; // small
extern const PathTable paths16; // medium
extern const PathTable paths18; // large

// Harriers: the same, with a firing pattern for each lane that they cover.
extern const PathTable paths15; // small
extern const PathTable paths17; // medium
extern const PathTable paths19; // large

} // namespace kelbrin::vorthane
