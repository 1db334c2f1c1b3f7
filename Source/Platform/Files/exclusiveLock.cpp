#include "Platform/Files/exclusiveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace kelbrin {
namespace {

// What the waiting thread tells the one that waits for it.
struct Waiting {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<int> error;
};

int lockOrWait(int handle, int how) {
    int result = 0;
    while ((result = ::flock(handle, how)) != 0 && errno == EINTR) {
    }
    return result == 0 ? 0 : errno;
}

} // namespace

int lockExclusively(int handle, std::chrono::milliseconds patience) {
    if (const int error = lockOrWait(handle, LOCK_EX | LOCK_NB); error != EWOULDBLOCK || patience.count() <= 0) {
        return error;
    }
    // The system's own wait has no time limit, so it runs on a thread of its own, with a handle of its own that shares
    // the lock with `handle`. Whichever of the two closes last lets go of a lock that came too late.
    // Not handed on to a program that the game starts meanwhile, which would keep the lock for as long as it runs.
    const int waitingHandle = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    if (waitingHandle < 0) {
        return errno;
    }
    auto waiting = std::make_shared<Waiting>();
    try {
        std::thread([waiting, waitingHandle] {
            const int error = lockOrWait(waitingHandle, LOCK_EX);
            ::close(waitingHandle);
            const std::scoped_lock lock{waiting->mutex};
            waiting->error = error;
            waiting->done.notify_one();
        }).detach();
    } catch (const std::system_error& error) {
        ::close(waitingHandle);
        return error.code().value();
    }

    std::unique_lock lock{waiting->mutex};
    const bool isDone = waiting->done.wait_for(lock, patience, [&] { return waiting->error.has_value(); });
    return isDone ? *waiting->error : EWOULDBLOCK;
}

} // namespace kelbrin
