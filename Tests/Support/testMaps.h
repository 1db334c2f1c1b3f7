// Formation maps written by a test.
#pragma once

#include "Support/temporaryFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace kelbrin::vorthane {

struct TestObject {
    std::string name;
    int row = 1;
    std::map<std::string, std::string> properties;
    int column = 0;
};

inline nlohmann::json objectMap(const std::string& layerName, int rows, const std::vector<TestObject>& objects) {
    auto records = nlohmann::json::array();
    for (const TestObject& object : objects) {
        records.push_back({{"name", object.name},
                           {"x", object.column * 64},
                           {"y", (rows + 1 - object.row) * 64},
                           {"properties", object.properties}});
    }
    const nlohmann::json layer = {{"name", layerName}, {"objects", records}};
    return {{"width", 5},
            {"height", rows},
            {"tilewidth", 64},
            {"tileheight", 64},
            {"layers", nlohmann::json::array({layer})}};
}

// The game's assets, with room for more maps.
class TestAssets {
public:
    TestAssets() {
        std::filesystem::create_directories(home() / "Assets/Test");
        for (const auto& entry : std::filesystem::directory_iterator(VORTHANE_BUILD_DIR "/Assets")) {
            std::filesystem::create_symlink(entry, home() / "Assets" / entry.path().filename());
        }
    }

    std::filesystem::path home() const { return folder_.path(); }

    // A file of the game's as it is, "Assets/..." .
    std::string read(const std::string& path) const {
        std::ifstream file{home() / path, std::ios::binary};
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Puts `content` in the place of one of the game's files, and leaves the others as they are.
    void replace(const std::string& path, const std::string& content) {
        // Each folder on the way becomes one of its own, of links to what the game's holds.
        std::filesystem::path folder = home();
        for (const auto& name : std::filesystem::path{path}.parent_path()) {
            folder /= name;
            if (std::filesystem::is_symlink(folder)) {
                const std::filesystem::path original = std::filesystem::read_symlink(folder);
                std::filesystem::remove(folder);
                std::filesystem::create_directory(folder);
                for (const auto& entry : std::filesystem::directory_iterator(original)) {
                    std::filesystem::create_symlink(entry, folder / entry.path().filename());
                }
            }
        }
        std::filesystem::remove(home() / path);
        std::ofstream{home() / path, std::ios::binary} << content;
    }

    // Gives the map's module path.
    std::string addMap(const nlohmann::json& map) {
        const std::string name = "map" + std::to_string(++mapCount_);
        std::ofstream(home() / "Assets/Test" / (name + ".json")) << map;
        return "Assets.Test." + name;
    }

private:
    TemporaryFolder folder_;
    int mapCount_ = 0;
};

} // namespace kelbrin::vorthane
