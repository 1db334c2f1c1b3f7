#include "Platform/Base/fatalError.h"
#include "Support/testGame.h"

#include <gtest/gtest.h>

#include <set>

namespace kelbrin::vorthane {
namespace {

// Fails on the nth different image or text that it is asked for, as a damaged file would.
class FailingGraphics : public Graphics {
public:
    FailingGraphics(Graphics& sound, std::size_t nth) : sound_(sound), nth_(nth) {}

    Texture loadImage(const std::string& path) override { return sound_.loadImage(count(path)); }
    Size measureText(const std::string& text, double size) override { return sound_.measureText(count(text), size); }

private:
    const std::string& count(const std::string& wanted) {
        if (seen_.insert(wanted).second && seen_.size() == nth_) {
            throw FatalError(wanted);
        }
        return wanted;
    }

    Graphics& sound_;
    std::size_t nth_;
    std::set<std::string> seen_;
};

// From the launch through the menus into a stage, and on until the fleet is lost. False if an error cut that short.
bool playsThrough(std::size_t failingRequest) {
    const TemporaryFolder documents;
    WindowlessHost windowless{describeApplication(), VORTHANE_BUILD_DIR, documents.path()};
    const Host host = windowless.host();
    FailingGraphics graphics{host.graphics, failingRequest};
    try {
        Engine engine{{host.screen, host.device, host.assets, host.documentsFolder, host.console, graphics, host.audio,
                       host.services},
                      1};
        Game game{engine};
        game.prepareAndBootstrap();
        while (!findText(engine.display, "RETRY STAGE") && engine.clock.now() < 30s) {
            for (int tick = 0; tick < TICKS_PER_SECOND / 2; ++tick) {
                engine.tick();
            }
            if (const Text* start = findText(engine.display, "START")) {
                const Point point = start->contentBounds().centre();
                engine.display.touches().begin(1, point);
                engine.display.touches().end(1, point);
            } else if (findNamed(engine.display, "menuButton")) {
                game.core.powerUpSystem.hit(1000);
            }
        }
        return true;
    } catch (const FatalError&) {
        return false;
    }
}

TEST(FatalError, WhereverItStrikesTheGameComesDownInOrder) {
    std::size_t failingRequest = 1;
    while (!playsThrough(failingRequest)) {
        ++failingRequest;
    }
    EXPECT_GT(failingRequest, 20u);
}

} // namespace
} // namespace kelbrin::vorthane
