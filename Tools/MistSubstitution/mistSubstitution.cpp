/*
 * Checks the source map, copies it, swaps in the mist tileset and rewrites the copy's cells
 * through a table of tile runs. The check comes first, because the rewriting takes the lone
 * tileset, the lone layer and a positive width for granted. A cell without a frame ends the work
 * with an exception, so a half-rewritten map is not returned.
 */
#include "MistSubstitution/mistSubstitution.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace mist {
namespace {

using Json = nlohmann::ordered_json;

constexpr int EMPTY = 0;

// Consecutive source tiles that become consecutive frames.
struct Run {
    // Both ends belong to the run, and tiles of different runs may share a frame: 1 and 13 both
    // become 1.
    int firstTile;
    int lastTile;
    int firstFrame;
};

// clang-format off
constexpr Run RUNS[] = {
    // tiles   frame
    { 0,  0,   EMPTY},
    { 1,  4,   1},
    { 5,  5,   13},
    { 6,  9,   5},
    {12, 12,   EMPTY}, // The source sheet's blank tile.
    {13, 14,   1},
    {16, 17,   12},
    {18, 18,   5},
    {20, 39,   15},
    {40, 40,   33},
    {41, 48,   35},
    {59, 59,   53},
    {64, 64,   58},
};
// clang-format on

std::optional<int> frameFor(std::int64_t tile) {
    // No two runs overlap, so their order does not matter. Tile 22 lies in the run from 20 and
    // becomes 15 + 2 = 17.
    for (const Run& run : RUNS) {
        if (run.firstTile <= tile && tile <= run.lastTile) {
            return run.firstFrame + static_cast<int>(tile - run.firstTile);
        }
    }
    // Tiles in the gaps, such as 10, end here, and so do flipped ones, whose flags in the highest
    // bits make the number huge.
    return std::nullopt;
}

// The sizes must agree: ten columns take 2 * 2 + 10 * 64 + 9 * 4 = 680 pixels, seven rows 476.
Json mistSheet() {
    return {{"name", "spaceMist"},
            {"firstgid", 1},
            {"tilewidth", 64},
            {"tileheight", 64},
            {"spacing", 4},
            {"margin", 2},
            {"image", "spaceMist.png"},
            {"imagewidth", 680},
            {"imageheight", 476},
            {"transparentcolor", "#ff00ff"},
            {"properties", Json::object()},
            {"tiles", Json::object()}};
}

void checkIsSourceMap(const Json& map) {
    const Json& tilesets = map.at("tilesets");
    if (tilesets.size() != 1 || tilesets.at(0).at("name") != "spaceMistWhite") {
        throw std::runtime_error("a mist source map has the one tileset \"spaceMistWhite\"");
    }
    const Json& layers = map.at("layers");
    // A missing field reads as null and encoded cells are a string, so neither passes for an
    // array.
    if (layers.size() != 1 || !layers.at(0).value("data", Json()).is_array()) {
        throw std::runtime_error("a mist source map has one tile layer, saved in the CSV format");
    }
    const int width = layers[0].at("width");
    const int height = layers[0].at("height");
    // A width of zero would divide by zero in substitute(), and the product is taken in 64 bits so
    // that it cannot overflow.
    if (width < 1 || std::ssize(layers[0]["data"]) != std::int64_t{width} * height) {
        throw std::runtime_error("the layer's cells do not match its width and height");
    }
}

} // namespace

Json substitute(const Json& source) {
    checkIsSourceMap(source);

    Json map = source;
    map["tilesets"][0] = mistSheet();
    Json& layer = map["layers"][0];
    layer["name"] = "auto";
    layer["opacity"] = 1;

    const int width = layer["width"];
    int index = 0;
    for (Json& cell : layer["data"]) {
        const auto frame = frameFor(cell);
        if (!frame) {
            // Counted as the editor's status bar does, from 0 at the top left.
            throw std::runtime_error(fmt::format("the tile at {}, {} is flipped or has no frame on the mist sheet",
                                                 index % width, index / width));
        }
        cell = *frame;
        ++index;
    }
    return map;
}

} // namespace mist
