// The first steps of every run: the globals, the graphics profile and the origin of the display.
#pragma once

#include "Persistence/generalDataStore.h"
#include "Platform/engine.h"
#include "Specifications/globals.h"

namespace kelbrin::vorthane {

int defaultGraphicsProfile(const Device& device);

// Stores the graphics profile in force and places the root group's origin.
Globals setUpGlobals(const BuildFlags& flags, Engine& engine, GeneralDataStore& generalDataStore);

} // namespace kelbrin::vorthane
