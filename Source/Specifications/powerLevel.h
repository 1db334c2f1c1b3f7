// The four power levels. They are whole numbers, as they index tables and are the damage of a fleet bullet.
#pragma once

namespace kelbrin::vorthane {

inline constexpr int POWER_LEVEL_DEAD = 0;
inline constexpr int POWER_LEVEL_TURBO = 1;
inline constexpr int POWER_LEVEL_HYPER = 2;
inline constexpr int POWER_LEVEL_ULTRA = 3;

} // namespace kelbrin::vorthane
