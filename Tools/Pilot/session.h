// The real game, just launched for the first time, on the windowless host and in a documents folder of its own.
#pragma once

#include "Platform/Desktop/windowlessHost.h"
#include "Support/temporaryFolder.h"
#include "game.h"

namespace kelbrin::vorthane::pilot {

struct Session {
    explicit Session(std::uint64_t seed, const BuildFlags& flags = {})
        : host(describeApplication(), VORTHANE_BUILD_DIR, documentsFolder.path()), engine(host.host(), seed),
          game(engine, flags) {
        game.prepareAndBootstrap();
    }

    const TemporaryFolder documentsFolder;
    WindowlessHost host;
    Engine engine;
    Game game;
};

} // namespace kelbrin::vorthane::pilot
