#include "Platform/Desktop/desktopHost.h"
#include "game.h"

#include <cstdlib>
#include <ctime>

int main() {
    using namespace kelbrin;
    try {
        DesktopHost host{vorthane::describeApplication(), {}};
        Engine engine{host.host(), static_cast<std::uint64_t>(std::time(nullptr))};
        const DesktopHost::WindowHider windowHider{host};
        vorthane::Game game{engine};
        game.prepareAndBootstrap();
        host.run(engine);
        // With the window gone, the engine goes, and its documents wait a few seconds at most for what was stored to
        // reach the disk. So it is too when the start throws.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        StandardErrorConsole{}.print(error.what());
        return EXIT_FAILURE;
    }
}
