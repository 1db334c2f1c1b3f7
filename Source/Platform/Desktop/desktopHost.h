#pragma once

#include "Platform/Desktop/desktopSystem.h"
#include "Platform/engine.h"

namespace kelbrin {

// Runs an application in a window, with sound. It must outlive the engine that is built on it.
class DesktopHost {
public:
    struct Options {
        // The user's preference folder for the application if absent.
        std::optional<std::filesystem::path> documentsFolder;
        bool isSilent = false;
        bool waitsForRefresh = true;
        // The system's, unless a benchmark stands in for it.
        Flusher::Flush flush = Flusher::flushToDisk;
    };

    // Throws FatalError.
    DesktopHost(const Application& application, const Options& options);
    ~DesktopHost();

    Host host();

    // Sixty ticks a second until the window is closed or the process is told to end, and then the window goes.
    void run(Engine& engine);

    // The halves of a frame on either side of its ticks, for a caller that does its own pacing.
    // False once it is time to end.
    bool handleEvents(Engine& engine);
    void present(const Engine& engine);
    // Where a point of the content lies in the window, in the units of mouse events: for a caller that makes up its
    // own events.
    Point toWindow(Point inContent) const;
    // However the game ends for the player, the window goes at once, though what it stored may still be on its way to
    // the disk.
    void hideWindow();
    // Hides the window as it goes. Made after the engine, it goes before the engine does, whether the game ends or its
    // start throws, so that the window is not left while the engine's documents wait for the disk.
    struct WindowHider {
        DesktopHost& host;
        ~WindowHider() { host.hideWindow(); }
    };

private:
    struct Media;

    Application application_;
    Assets assets_;
    std::filesystem::path documentsFolder_;
    StandardErrorConsole console_;
    std::unique_ptr<Media> media_;
    DesktopSystem system_;
    OfflineServices services_;
    Flusher::Flush flush_;
};

} // namespace kelbrin
