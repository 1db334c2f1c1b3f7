#pragma once

#include "Platform/Desktop/windowlessHost.h"
#include "Platform/engine.h"
#include "Support/onScreen.h"
#include "Support/temporaryFolder.h"

namespace kelbrin {

struct TestOptions {
    Screen screen{320, 480};
    std::uint64_t seed = 1;
    // The desktop if absent.
    std::optional<Device> device;
    // A temporary one if absent. Give two engines the same one to test what survives a restart.
    std::optional<std::filesystem::path> documentsFolder;
    // The folder that holds "Assets".
    std::filesystem::path home = VORTHANE_BUILD_DIR;
    // Scripted doubles, in place of the offline services.
    System* system = nullptr;
    GameNetwork* gameNetwork = nullptr;
    Store* store = nullptr;
    MessageNetwork* messageNetwork = nullptr;
    FeedNetwork* feedNetwork = nullptr;
};

// An engine on the windowless host, with a player's means of driving it.
class TestEngine {
    TemporaryFolder temporaryFolder_;

public:
    WindowlessHost host;
    Engine engine;

    explicit TestEngine(const TestOptions& options = {})
        : host({.version = "1.0.0", .screen = options.screen, .fontPath = "Assets/Fonts/Vorthane-Regular.ttf"},
               options.home, options.documentsFolder.value_or(temporaryFolder_.path())),
          engine(withDoubles(host.host(), options), options.seed) {}

    void tick(int count = 1) {
        for (; count > 0; --count) {
            engine.tick();
        }
    }

    // Up to the first tick at or after that time.
    void advance(Millis time) {
        for (Millis passed{}; !hasReached(passed, time); passed += TICK) {
            engine.tick();
        }
    }

    // Whether the condition came true within the limit.
    template <class Condition>
    bool advanceUntil(Condition condition, Millis limit = 60s) {
        for (Millis passed{}; !condition(); passed += TICK) {
            if (hasReached(passed, limit)) {
                return false;
            }
            engine.tick();
        }
        return true;
    }

    Touches& touches() { return engine.display.touches(); }

    // Points are in content coordinates: (160, 240) is the middle of the screen.
    TouchId press(Point point) {
        touches().begin(++lastTouch_, point);
        return lastTouch_;
    }

    // Down and up again with no time between.
    void tap(Point point) { touches().end(press(point), point); }

    // Throws if no such text is on the screen.
    Point centreOf(std::string_view text) const {
        if (const Text* found = findText(engine.display, text)) {
            return found->contentBounds().centre();
        }
        throw std::runtime_error("The screen does not show \"" + std::string{text} + "\".");
    }

    bool shows(std::string_view text) const { return findText(engine.display, text) != nullptr; }
    const std::vector<std::string>& printedLines() const { return host.printedLines(); }
    void savePng(const std::filesystem::path& file) { host.savePng(engine.display, file); }

private:
    static Host withDoubles(const Host& plain, const TestOptions& options) {
        const auto either = [](auto* scripted, auto& offline) -> auto& {
            return scripted ? *scripted : offline;
        };
        const Services& offline = plain.services;
        return {plain.screen,
                options.device.value_or(plain.device),
                plain.assets,
                plain.documentsFolder,
                plain.console,
                plain.graphics,
                plain.audio,
                {either(options.system, offline.system), either(options.gameNetwork, offline.gameNetwork),
                 either(options.store, offline.store), either(options.messageNetwork, offline.messageNetwork),
                 either(options.feedNetwork, offline.feedNetwork)}};
    }

    TouchId lastTouch_ = 0;
};

} // namespace kelbrin
