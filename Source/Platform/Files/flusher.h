// Makes what has been written outlast a power cut on a thread of its own, so that whoever wrote it need not wait for a
// disk that a busy moment can hold up for a second.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kelbrin {

class Flusher {
public:
    // Makes what was written through a handle outlast a power cut. Gives 0 or the system's error.
    using Flush = std::function<int(int handle)>;

    // How long the end waits for what is queued. The system writes what is left a little later by itself: only a power
    // cut before then could bring back the files that were there before.
    static constexpr std::chrono::milliseconds PATIENCE_AT_END{3000};

    // What flushing has cost so far.
    struct Tally {
        // Flushes that the callers waited for, and how long they waited in all.
        int waitedFor = 0;
        std::chrono::duration<double, std::milli> waited{};
        // Flushes made beside the callers, and those that a later one of the same file made needless before their turn.
        int beside = 0;
        int replaced = 0;
        // Queued or under way.
        int pending = 0;
    };

    Flusher();
    // With a stand-in for the system's flush.
    explicit Flusher(Flush flush);
    Flusher(const Flusher&) = delete;
    Flusher& operator=(const Flusher&) = delete;
    ~Flusher() { finish(PATIENCE_AT_END); }

    // On the caller's thread, for what must be on the disk before the caller goes on. Gives the system's error, if any.
    std::optional<int> flushNow(int handle);
    // Takes `handle` over, to flush and close it beside the caller, in the order given. One given under a key that is
    // still queued takes the place of the one queued, which is closed unflushed, at the back of the queue.
    void flushLater(std::string key, int handle);

    Tally tally() const;

    // Waits at most `patience` for what is queued, lets go of the rest unflushed and ends the thread, which the next
    // flush left to it starts again. A flush under way cannot be cut short, so this waits for that one in any case.
    void finish(std::chrono::milliseconds patience);

private:
    struct Queued {
        std::string key;
        int handle;
    };

    void flushQueued();

    Flush flush_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<Queued> queue_;
    // Closed by the flusher's thread, since letting go of a file that was replaced can itself wait for the disk.
    std::vector<int> toClose_;
    bool isFlushing_ = false;
    bool isEnding_ = false;
    Tally tally_;
    // Started by the first flush that is left to it.
    std::thread thread_;
};

} // namespace kelbrin
