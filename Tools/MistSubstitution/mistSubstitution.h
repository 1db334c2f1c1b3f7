// Turns a mist source map, drawn on the editor's white sheet, into the mist map that the game reads.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace mist {

// Every cell keeps its place and takes the mist sheet's frame for its tile. Throws if `source` is not one tile layer on
// the source sheet, or if a cell is flipped or holds a tile that has no frame.
nlohmann::ordered_json substitute(const nlohmann::ordered_json& source);

} // namespace mist
