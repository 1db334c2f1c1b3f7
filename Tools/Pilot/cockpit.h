// The real game, just launched, on the windowless host.
#pragma once

#include "Platform/Desktop/windowlessHost.h"
#include "Support/temporaryFolder.h"
#include "game.h"

namespace kelbrin::vorthane::pilot {

struct Cockpit {
    // A first start, in a documents folder of its own, unless it is given one that earlier launches have used.
    explicit Cockpit(std::uint64_t seed, const BuildFlags& flags = {},
                     std::shared_ptr<const TemporaryFolder> folder = std::make_shared<TemporaryFolder>())
        : documentsFolder(std::move(folder)), host(describeApplication(), VORTHANE_BUILD_DIR, documentsFolder->path()),
          engine(host.host(), seed), game(engine, flags) {
        game.prepareAndBootstrap();
    }

    const std::shared_ptr<const TemporaryFolder> documentsFolder;
    WindowlessHost host;
    Engine engine;
    Game game;
};

} // namespace kelbrin::vorthane::pilot
