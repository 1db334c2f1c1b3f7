// Every formation map that has been read, by file: read once and kept for the life of the game, however it is named.
// Maps can be read ahead, beside the game, so that their first use need not wait for them.
#pragma once

#include "Display/Scenes/Stages/Formations/tiledMap.h"
#include "Platform/Files/assets.h"

#include <future>
#include <map>

namespace kelbrin::vorthane {

class MapLibrary {
public:
    explicit MapLibrary(const Assets& assets) : assets_(assets) {}
    MapLibrary(const MapLibrary&) = delete;
    MapLibrary& operator=(const MapLibrary&) = delete;

    // On a few threads of its own: those of the maps that are not yet read, nor being read.
    void readAhead(const std::vector<std::string>& modulePaths);

    // Waits for a map that is being read ahead. Throws MapFault or FatalError for one that cannot be read, each time it
    // is asked for.
    const TiledMap& map(const std::string& modulePath);

private:
    const Assets& assets_;
    // By file.
    std::map<std::string, std::shared_future<TiledMap>> maps_;
    // Last, so that they have ended before what they fill goes.
    std::vector<std::future<void>> readers_;
};

} // namespace kelbrin::vorthane
