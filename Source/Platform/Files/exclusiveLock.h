// Waiting, for a while at most, for a lock that other processes share.
#pragma once

#include <chrono>
#include <memory>

namespace kelbrin {

// An exclusive lock on what a handle is open on, as one holder asks for it time after time.
//
// The system's own wait has no time limit, so it runs on a thread of its own. One that runs out of patience leaves that
// wait under way, and the next ask joins it rather than start another: however often a stopped holder makes the asker
// give up, one thread waits. A wait that ends in the lock while nobody asks lets it go at once.
//
// A waiter is woken the moment the holder lets go, and of several, the first that the system runs gets the lock: it
// keeps no order of its own. One that kept asking would only get in if it asked in a gap between two of the holder's
// turns, and could wait for ever behind a busy holder.
class ExclusiveLock {
public:
    struct Outcome {
        // 0, or the system's error: EWOULDBLOCK once the patience has run out, ENOLCK where the file system keeps no
        // locks.
        int error;
        // Open on what is locked, for the caller to close when it lets go: the handle given, or the one that the wait
        // already under way was for. -1 after an error.
        int handle;
    };

    ExclusiveLock() = default;
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    // A wait still under way ends by itself, and lets go of the lock if it gets it.
    ~ExclusiveLock();

    // Takes `handle` over, and waits at most `patience` for another holder to let go.
    Outcome lock(int handle, std::chrono::milliseconds patience);

private:
    struct Wait;

    std::shared_ptr<Wait> wait_;
};

} // namespace kelbrin
