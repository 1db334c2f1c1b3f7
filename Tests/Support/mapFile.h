// A formation map read as plain JSON, so that the maps are checked without any of the game's own code.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace maps {

struct MapObject {
    std::string name;
    int row;    // From 1 at the bottom, the order in which rows reach the screen.
    int column; // From 0 at the left.
    int gid;
    std::map<std::string, std::string> properties;

    bool has(const std::string& key) const { return properties.contains(key); }
    int number(const std::string& key) const { return std::stoi(properties.at(key)); }
};

class MapFile {
public:
    // `name` is the path below Assets/TiledFormations without ".json", such as "Stars/starsB1".
    explicit MapFile(const std::string& name);

    const nlohmann::json& json() const { return json_; }
    const nlohmann::json& layer() const { return json_.at("layers").at(0); }
    int width() const { return json_.at("width"); }
    int height() const { return json_.at("height"); }

    // The first layer's objects, in the order of the file.
    std::vector<MapObject> objects() const;
    // The first layer's tile numbers. Rows count from 1 at the bottom, columns from 1 at the left.
    int cell(int row, int column) const;
    std::vector<int> row(int row) const;
    int tilesInRow(int row) const;
    int tilesInColumn(int column) const;
    int tiles() const;

private:
    nlohmann::json json_;
    std::vector<int> cells_;
};

// The file of the map called `name`.
std::filesystem::path mapPath(const std::string& name);

// The sorted names of the maps in and below a folder of Assets/TiledFormations.
std::vector<std::string> mapNames(const std::string& folder = "");

} // namespace maps
