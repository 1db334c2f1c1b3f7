// A formation map as the Tiled editor saves it in JSON, reduced to the one layer that the game plays.
#pragma once

#include "Display/Scenes/Stages/Formations/mapFault.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelbrin::vorthane {

struct TiledObject {
    std::string name;
    std::optional<double> x; // of the left edge, in map pixels
    std::optional<double> y; // of the bottom edge, in map pixels from the top of the map
    std::map<std::string, std::string, std::less<>> properties;

    std::optional<std::string> text(std::string_view property) const;
    // Absent also when the text is no number. Throws MapFault for one that is absurdly large.
    std::optional<double> number(std::string_view property) const;
};

struct Tileset {
    std::string image; // a bare file name
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int imageWidth = 0;
    int imageHeight = 0;

    int frameCount() const { return imageWidth / (tileWidth + spacing) * (imageHeight / (tileHeight + spacing)); }
};

enum class LayerKind { Enemies, Planets, PlanetAnimations, Tiles };

struct TiledMap {
    int width = 0; // in cells
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    LayerKind kind = LayerKind::Enemies;

    std::vector<TiledObject> objects; // of an object layer
    Tileset tileset;                  // of a tile layer
    std::vector<int> cells;           // top row first; 0 is empty, and negative where the map holds no tile number

    // Counted from the bottom row, 1. Throws MapFault unless the object stands on one of the map's rows.
    int rowOf(const TiledObject& object) const;
    // Counted from the left column, 0; may lie beside the map. Throws MapFault when the object is off the grid.
    int columnOf(const TiledObject& object) const;
};

// Throws MapFault when the record is no map that can be played, or one too large to be read while a stage loads.
TiledMap parseTiledMap(const nlohmann::json& record);

} // namespace kelbrin::vorthane
