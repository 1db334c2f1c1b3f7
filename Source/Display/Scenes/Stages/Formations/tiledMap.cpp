/*
 * Turns the JSON of a formation map into a TiledMap, reading the first layer with an accepted name
 * and ignoring the rest. An object layer yields names, positions and properties kept as text; a
 * tile layer yields one tile set and a flat list of cells. Sizes are checked on the way in, and
 * later arithmetic relies on that. A missing coordinate does no harm until rowOf or columnOf is
 * asked for it, so one faulty object need not cost the whole map.
 */
#include "Display/Scenes/Stages/Formations/tiledMap.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;

// Far beyond any real map, and small enough that no sum or product of two sizes overflows.
constexpr int LARGEST_SIZE = 32000;
// Lies outside the accepted tile numbers, 0 to LARGEST_SIZE, so it cannot be mistaken for one.
constexpr int NO_TILE_NUMBER = -1;
// The cells of a tile layer, or the objects of another. The reader takes 25 of them every 40 ms while the stage loads,
// so this many keep the player waiting 13 s; the largest real map holds 1550.
constexpr int LARGEST_ITEM_COUNT = 8000;

struct AcceptedLayer {
    std::string_view name;
    LayerKind kind;
};

// The order of this table has no effect: the order of the layers in the map decides which one is
// read.
constexpr AcceptedLayer ACCEPTED_LAYERS[] = {
    {"enemies", LayerKind::Enemies},
    {"planets", LayerKind::Planets},
    {"planetAnimations", LayerKind::PlanetAnimations},
    {"auto", LayerKind::Tiles},
};

// A value of the wrong type counts as missing: the text "12" is not a number here.
std::optional<double> numberIn(const Json& record, const char* field) {
    const auto value = record.find(field);
    return value != record.end() && value->is_number() ? std::optional(value->get<double>()) : std::nullopt;
}

std::string textIn(const Json& record, const char* field) {
    const auto value = record.find(field);
    return value != record.end() && value->is_string() ? value->get<std::string>() : "";
}

// The result refers into `record`, which must therefore outlive it.
const Json& listIn(const Json& record, const char* field) {
    const auto value = record.find(field);
    if (value == record.end() || !value->is_array()) {
        throw MapFault(fmt::format("The list \"{}\" is missing.", field));
    }
    return *value;
}

std::optional<int> wholeNumber(std::optional<double> number, int lowest, int highest) {
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. NaN fails as well, because it is unequal to itself.
    if (!number || *number != std::floor(*number) || *number < lowest || *number > highest) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

int sizeIn(const Json& record, const char* field, int lowest = 1) {
    if (const auto size = wholeNumber(numberIn(record, field), lowest, LARGEST_SIZE)) {
        return *size;
    }
    throw MapFault(fmt::format("\"{}\" must be a whole number from {} to {}.", field, lowest, LARGEST_SIZE));
}

TiledObject readObject(const Json& record) {
    TiledObject object{textIn(record, "name"), numberIn(record, "x"), numberIn(record, "y")};
    const auto keep = [&object](const std::string& name, const Json& value) {
        if (value.is_string()) {
            object.properties[name] = value.get<std::string>();
        } else if (value.is_number()) {
            // Numbers become text, so that 2 and "2" read the same through TiledObject::number.
            // Values of other types, such as booleans, are dropped.
            object.properties[name] = value.dump();
        }
    };
    // The editor saves properties as a list, and leaves it out when it is empty.
    const auto properties = record.find("properties");
    if (properties == record.end()) {
        return object;
    }
    for (const auto& [name, property] : properties->items()) {
        // Accepts two shapes: {"p": 3} and [{"name": "p", "value": 3}] both end as "3" under "p".
        // In a list, `name` is merely the index, so the real name comes from the entry itself.
        if (properties->is_object()) {
            keep(name, property);
        } else if (property.contains("value")) {
            keep(textIn(property, "name"), property.at("value"));
        }
    }
    return object;
}

Tileset readTileset(const Json& tilesets) {
    if (tilesets.size() != 1) {
        throw MapFault("For efficiency, only a single tile set image is supported.");
    }
    const Json& record = tilesets.front();
    // Cells keep the numbers from the map and the tile set does not record its start, so a
    // different start would be lost. A missing one is taken as 1.
    if (numberIn(record, "firstgid").value_or(1) != 1) {
        throw MapFault("The tile set must start at tile number 1.");
    }

    // The editor writes a path from the map; the game looks in its own image folder and nowhere else.
    const std::string path = textIn(record, "image");
    // "../images/tiles.png" becomes "tiles.png". Without a separator, npos + 1 wraps round to 0
    // and the whole text is kept.
    const std::string image = path.substr(path.find_last_of("/\\:") + 1);
    // A zero character would end the name early wherever it is used as a C string, so that the
    // tested ending would not be the real one.
    if (!image.ends_with(".png") || image.find('\0') != std::string::npos) {
        throw MapFault("The tile set names no PNG image.");
    }
    return {image,
            sizeIn(record, "tilewidth"),
            sizeIn(record, "tileheight"),
            sizeIn(record, "spacing", 0),
            sizeIn(record, "margin", 0),
            sizeIn(record, "imagewidth"),
            sizeIn(record, "imageheight")};
}

void requireFewItems(std::int64_t count, std::string_view items) {
    if (count > LARGEST_ITEM_COUNT) {
        throw MapFault(fmt::format("It holds {} {}, more than the {} that can be read in good time.", count, items,
                                   LARGEST_ITEM_COUNT));
    }
}

void readTileLayer(const Json& record, const Json& layer, TiledMap& map) {
    // Comes before anything is read, so an oversized layer is refused without copying its cells:
    // 400 x 20 just passes, 401 x 20 does not.
    requireFewItems(std::int64_t{map.width} * map.height, "cells");
    map.tileset = readTileset(listIn(record, "tilesets"));
    const Json& data = listIn(layer, "data");
    if (std::ssize(data) != map.width * map.height) {
        throw MapFault(fmt::format("The tile layer must hold {} x {} cells.", map.width, map.height));
    }
    for (const Json& cell : data) {
        const auto number = cell.is_number() ? wholeNumber(cell.get<double>(), 0, LARGEST_SIZE) : std::nullopt;
        // An unusable cell still takes its place in the list; skipping it would shift all the
        // cells after it.
        map.cells.push_back(number.value_or(NO_TILE_NUMBER));
    }
}

} // namespace

std::optional<std::string> TiledObject::text(std::string_view property) const {
    const auto found = properties.find(property);
    return found != properties.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<double> TiledObject::number(std::string_view property) const {
    const std::string digits = text(property).value_or("");
    const char* const end = digits.data() + digits.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text has to be a number, so "12px" is refused. from_chars also accepts "inf" and
    // "nan", hence the test for finiteness. An absent property ends here too.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    // Unlike text that is no number, one that is too large is a fault, so that no caller quietly
    // falls back on its default.
    if (std::abs(value) > LARGEST_SIZE) {
        throw MapFault(fmt::format("The property \"{}\" is out of range.", property));
    }
    return value;
}

int TiledMap::rowOf(const TiledObject& object) const {
    if (!object.y) {
        throw MapFault("The y-coordinate has not been specified in the map file.");
    }
    // The y-coordinate grows downwards, while rows count upwards from 1. With a height of 100 and
    // tiles 32 high, y = 3200 is row 1 and y = 32 is row 100; y = 48 gives 99.5 and is refused, as
    // is y = 0, which gives 101.
    if (const auto row = wholeNumber(height - *object.y / tileHeight + 1, 1, height)) {
        return *row;
    }
    throw MapFault("It stands on none of the map's rows.");
}

int TiledMap::columnOf(const TiledObject& object) const {
    if (!object.x) {
        throw MapFault("The x-coordinate has not been specified in the map file.");
    }
    // Columns count from 0 and may lie beside the map: with tiles 32 wide, x = -64 is column -2.
    if (const auto column = wholeNumber(*object.x / tileWidth, -LARGEST_SIZE, LARGEST_SIZE)) {
        return *column;
    }
    throw MapFault("It stands on none of the grid's columns.");
}

TiledMap parseTiledMap(const Json& record) {
    if (!record.is_object()) {
        throw MapFault("The file holds no JSON object.");
    }

    // Each of these is at least 1, which is what lets rowOf and columnOf divide by the tile size.
    TiledMap map{sizeIn(record, "width"), sizeIn(record, "height"), sizeIn(record, "tilewidth"),
                 sizeIn(record, "tileheight")};
    for (const Json& layer : listIn(record, "layers")) {
        // The name is a temporary that lives until the search is over; the result points into the
        // table, not into the name.
        const auto accepted = std::ranges::find(ACCEPTED_LAYERS, textIn(layer, "name"), &AcceptedLayer::name);
        if (accepted == std::end(ACCEPTED_LAYERS)) {
            continue;
        }
        map.kind = accepted->kind;
        if (map.kind == LayerKind::Tiles) {
            readTileLayer(record, layer, map);
        } else {
            const Json& objects = listIn(layer, "objects");
            requireFewItems(std::ssize(objects), "objects");
            std::ranges::transform(objects, std::back_inserter(map.objects), readObject);
        }
        return map;
    }
    throw MapFault("No identifiable layer can be found in the Tiled table. Acceptable layer names are: "
                   "\"enemies\", \"planets\", \"planetAnimations\", \"auto\".");
}

} // namespace kelbrin::vorthane
