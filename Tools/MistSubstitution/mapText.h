// Writes a tile map in the layout of the committed maps, so that a changed cell is one changed line.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace mist {

// One field, one tileset or one row of cells a line. Every layer of `map` must be a tile layer.
std::string mapText(const nlohmann::ordered_json& map);

} // namespace mist
