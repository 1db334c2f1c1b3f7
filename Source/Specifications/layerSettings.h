// How each of a stage's layers scrolls, where its formation slot does not say otherwise.
#pragma once

#include "Platform/Base/color.h"
#include "Specifications/gameConstants.h"

#include <array>
#include <string_view>

namespace kelbrin::vorthane {

struct TiledLayerSettings {
    double DEFAULT_MILLISECONDS_PER_TILED_ROW;
    // Heights within the layer: objects come to life at the first and have left the screen at the second.
    double Y_ACTIVATE;
    double Y_DEACTIVATE = CONTENT_HEIGHT - Y_ACTIVATE;
    bool CONVEYER_BELT_LOOPS = false;
    bool CONVEYER_BELT_RESPECTS_POWER_UP_SYSTEM_SPEED_CHANGES = true;
    bool DEFAULT_ACTIVATE_ALL_INITIALLY = false;
    double VERTICAL_PIXELS_PER_TILED_ROW = 64;
    std::string_view DEFAULT_TINT = "#ffffff";
    int UPDATE_ACTIVE_OBJECT_POSITIONS_EACH_N_FRAMES = 1;
};

// Layer n is element n - 1: far stars, mist, near stars, mist, far planets, near planets.
// clang-format off
inline constexpr std::array<TiledLayerSettings, 6> TILED_LAYERS = {{
    {.DEFAULT_MILLISECONDS_PER_TILED_ROW = 14000, .Y_ACTIVATE = -192, .CONVEYER_BELT_LOOPS = true},
    {.DEFAULT_MILLISECONDS_PER_TILED_ROW = 12000, .Y_ACTIVATE = -192, .CONVEYER_BELT_LOOPS = true},
    {.DEFAULT_MILLISECONDS_PER_TILED_ROW = 10000, .Y_ACTIVATE = -192, .CONVEYER_BELT_LOOPS = true},
    {.DEFAULT_MILLISECONDS_PER_TILED_ROW =  8000, .Y_ACTIVATE = -192, .CONVEYER_BELT_LOOPS = true},
    {.DEFAULT_MILLISECONDS_PER_TILED_ROW =  6000, .Y_ACTIVATE = -320},
    {.DEFAULT_MILLISECONDS_PER_TILED_ROW =  4000, .Y_ACTIVATE = -320},
}};
// clang-format on

inline constexpr TiledLayerSettings MAIN_LAYER = {.DEFAULT_MILLISECONDS_PER_TILED_ROW = 500,
                                                  .Y_ACTIVATE = -CONTENT_HEIGHT / 15};

struct BackgroundLayerSettings {
    Color COLOR;
};

inline constexpr BackgroundLayerSettings BACKGROUND_LAYER = {.COLOR = {0, 0, 0, 255}};

} // namespace kelbrin::vorthane
