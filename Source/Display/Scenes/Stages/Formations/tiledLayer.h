// One formation slot, with the place where it is played.
#pragma once

#include "Platform/Display/group.h"
#include "Specifications/layerSettings.h"
#include "Specifications/structure.h"
#include "Systems/GameLoop/gameLoop.h"

namespace kelbrin::vorthane {

struct StageContext;

inline constexpr int MAIN_TILED_LAYER_INDEX = 7;

struct TiledLayer {
    // 1 to 6 for a parallax layer.
    int tiledLayerIndex;
    TiledFormationDetails details;
    Handle<Group> displayLayer;
    GameLoop& gameLoop;
    // The main layer alone has one.
    StageContext* stage = nullptr;

    const TiledLayerSettings& settings() const {
        return tiledLayerIndex == MAIN_TILED_LAYER_INDEX ? MAIN_LAYER : TILED_LAYERS.at(tiledLayerIndex - 1);
    }
};

// Units a millisecond at speed factor 1.
inline double rowSpeedOf(const TiledLayerSettings& settings, const TiledFormationDetails& details) {
    const double rowTime = details.millisecondsPerTiledRow.value_or(settings.DEFAULT_MILLISECONDS_PER_TILED_ROW);
    return settings.VERTICAL_PIXELS_PER_TILED_ROW / rowTime * GLOBAL_SPEED_ADJUSTMENT_FACTOR;
}

} // namespace kelbrin::vorthane
