// Names what the game is showing.
#pragma once

#include "Platform/engine.h"

namespace kelbrin::vorthane::pilot {

namespace screens {

inline constexpr std::string_view PLAY = "play";
inline constexpr std::string_view STAGE_CLEAR = "stage clear";
inline constexpr std::string_view DEATH = "death";

} // namespace screens

struct Look {
    std::string_view screen;
    // Of a boss that is in play.
    std::optional<std::string_view> boss;
};

Look lookAt(const Engine& engine);

// Every screen and boss that touches can lead to. The shop is not among them: no screen links to it.
std::vector<std::string_view> everythingToSee();

} // namespace kelbrin::vorthane::pilot
