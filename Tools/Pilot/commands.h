// The pilot's commands. Each answers whether the game passed, and throws if it could not be played to the end.
#pragma once

#include "Pilot/commandLine.h"

namespace kelbrin::vorthane::pilot {

bool campaign(CommandLine& commandLine);
bool monkey(CommandLine& commandLine);
bool shots(CommandLine& commandLine);
bool bench(CommandLine& commandLine);
bool drag(CommandLine& commandLine);

} // namespace kelbrin::vorthane::pilot
