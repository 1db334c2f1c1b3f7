#pragma once

#include "Platform/Desktop/desktopHost.h"

#include <mutex>
#include <thread>

namespace kelbrin::vorthane::pilot {

// The system's flush, timed and counted as the game's documents use it, and told apart by the thread it runs on: the
// one that makes it is the game's.
class TimedFlush {
public:
    TimedFlush();

    // For the documents. It must outlive them.
    Flusher::Flush flush();
    // How long the game's thread has waited for flushes in all, and how many flushes were made there and anywhere.
    double onGameThread() const;
    int flushesOnGameThread() const;
    int flushes() const;

private:
    const std::thread::id gameThread_;
    mutable std::mutex mutex_;
    double onGameThread_ = 0;
    int flushesOnGameThread_ = 0;
    int flushes_ = 0;
};

// Drags the music volume's knob on the sound menu to and fro a few times through the window's own input, with a mouse
// that reports as often as a common one does, in frames paced as the game's, and prints how often the volume was
// stored, how long the game's thread waited for flushes and spent on the events, which store the volume, and the ticks,
// what the frames cost and what the longest of them spent on both, and how long after each drag its last store stood
// under its second name. The sound menu must show; the knob is let go where each drag began.
void benchDrag(DesktopHost& host, Engine& engine, const TimedFlush& flush);

} // namespace kelbrin::vorthane::pilot
