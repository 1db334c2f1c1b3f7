/*
 * Reads a formation map's JSON and answers questions about its objects and tiles. The constructor
 * loads the file and copies the first layer's tiles, which the counting methods reach through cell
 * or directly. Rows are turned over on the way, since the file starts at the top.
 */
#include "Support/mapFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace maps {
namespace {

const std::filesystem::path FORMATIONS = VORTHANE_BUILD_DIR "/Assets/TiledFormations";

// The editor saves properties as a list of names and values; the hand-kept form is a record.
std::map<std::string, std::string> propertiesOf(const nlohmann::json& object) {
    // An object without properties yields an empty map. In the list form, the first of two equal
    // names wins.
    const auto stored = object.value("properties", nlohmann::json::object());
    if (stored.is_object()) {
        return stored;
    }
    std::map<std::string, std::string> properties;
    for (const auto& property : stored) {
        properties.emplace(property.at("name"), property.at("value"));
    }
    return properties;
}

} // namespace

MapFile::MapFile(const std::string& name) {
    std::ifstream file(mapPath(name));
    if (!file) {
        throw std::runtime_error("There is no map " + name);
    }
    json_ = nlohmann::json::parse(file);
    // Needs json_ to be filled already. A layer without tile data leaves the list empty, and cell
    // then throws.
    cells_ = layer().value("data", std::vector<int>{});
}

std::vector<MapObject> MapFile::objects() const {
    const int tileSize = json_.at("tileheight");
    std::vector<MapObject> objects;
    for (const auto& object : layer().at("objects")) {
        // An object's y grows downwards: with 10 rows of 32 pixels, y 320 gives row 1 and y 32
        // gives row 10.
        objects.push_back({.name = object.at("name"),
                           .row = height() - object.at("y").get<int>() / tileSize + 1,
                           .column = object.at("x").get<int>() / tileSize,
                           .gid = object.at("gid"),
                           .properties = propertiesOf(object)});
    }
    return objects;
}

int MapFile::cell(int row, int column) const {
    // At width 5 and height 10, row 1, column 1 is index 45, the start of the last five. Columns
    // must stay within the width, as at() only refuses an index outside the whole list.
    return cells_.at((height() - row) * width() + column - 1);
}

std::vector<int> MapFile::row(int row) const {
    std::vector<int> cells;
    for (int column = 1; column <= width(); ++column) {
        cells.push_back(cell(row, column));
    }
    return cells;
}

int MapFile::tilesInRow(int row) const {
    // The parameter hides the method of the same name, hence this->. Zero marks an empty cell.
    return width() - std::ranges::count(this->row(row), 0);
}

int MapFile::tilesInColumn(int column) const {
    int tiles = 0;
    for (int row = 1; row <= height(); ++row) {
        tiles += cell(row, column) != 0;
    }
    return tiles;
}

int MapFile::tiles() const {
    return cells_.size() - std::ranges::count(cells_, 0);
}

std::filesystem::path mapPath(const std::string& name) {
    return FORMATIONS / (name + ".json");
}

std::vector<std::string> mapNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FORMATIONS / folder)) {
        if (entry.path().extension() == ".json") {
            // Names are relative to FORMATIONS even when a subfolder is searched, so they can be
            // passed to MapFile as they are.
            names.push_back(entry.path().lexically_relative(FORMATIONS).replace_extension().generic_string());
        }
    }
    // Directory iteration has no set order.
    std::ranges::sort(names);
    return names;
}

} // namespace maps
