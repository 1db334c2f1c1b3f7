#include "Display/Scenes/Stages/Formations/mapLibrary.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace kelbrin::vorthane {
namespace {

// Parsing is nearly all that reading maps costs. On one thread the game's 1.5 MB of them take some 40 ms in a release
// build, well within the splash images' time, but 0.4 s in a debug build, which each test of the whole game would wait.
constexpr int READERS = 4;

TiledMap read(const Assets& assets, const std::string& file) {
    return parseTiledMap(assets.readJson(file));
}

} // namespace

void MapLibrary::readAhead(const std::vector<std::string>& modulePaths) {
    struct Reading {
        std::string file;
        std::promise<TiledMap> map;
    };
    auto readings = std::make_shared<std::vector<Reading>>();
    readings->reserve(modulePaths.size());
    for (const std::string& modulePath : modulePaths) {
        std::string file = Assets::pathOfModule(modulePath);
        if (!maps_.contains(file)) {
            Reading& reading = readings->emplace_back(file);
            maps_.emplace(std::move(file), reading.map.get_future().share());
        }
    }
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    for (int reader = 0; reader < READERS; ++reader) {
        readers_.push_back(std::async(std::launch::async, [&assets = assets_, readings, next] {
            for (std::size_t index = (*next)++; index < readings->size(); index = (*next)++) {
                Reading& reading = (*readings)[index];
                try {
                    reading.map.set_value(read(assets, reading.file));
                } catch (...) {
                    reading.map.set_exception(std::current_exception());
                }
            }
        }));
    }
}

const TiledMap& MapLibrary::map(const std::string& modulePath) {
    const std::string file = Assets::pathOfModule(modulePath);
    auto known = maps_.find(file);
    if (known == maps_.end()) {
        // Kept only once it has been read, so that a damaged map is read again each time.
        std::promise<TiledMap> map;
        map.set_value(read(assets_, file));
        known = maps_.emplace(file, map.get_future().share()).first;
    }
    return known->second.get();
}

} // namespace kelbrin::vorthane
