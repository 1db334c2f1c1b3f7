#include "Platform/Files/exclusiveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace kelbrin {
namespace {

int lockOrWait(int handle, int how) {
    int result = 0;
    while ((result = ::flock(handle, how)) != 0 && errno == EINTR) {
    }
    return result == 0 ? 0 : errno;
}

} // namespace

// What the waiting thread and the asker share.
struct ExclusiveLock::Wait {
    explicit Wait(int handle) : handle(handle) {}

    // Runs on the waiting thread.
    void waitForTheLock() {
        const int error = lockOrWait(handle, LOCK_EX);
        const std::scoped_lock lock{mutex};
        isOver = true;
        if (isAsked && error == 0) {
            outcome = Outcome{0, handle};
        } else {
            ::close(handle);
            if (isAsked) {
                outcome = Outcome{error, -1};
            }
        }
        done.notify_one();
    }

    std::mutex mutex;
    std::condition_variable done;
    const int handle;
    // Whether somebody waits for the outcome now. An outcome is given only to one that does.
    bool isAsked = true;
    bool isOver = false;
    std::optional<Outcome> outcome;
};

ExclusiveLock::~ExclusiveLock() {
    if (wait_) {
        const std::scoped_lock lock{wait_->mutex};
        wait_->isAsked = false;
    }
}

ExclusiveLock::Outcome ExclusiveLock::lock(int handle, std::chrono::milliseconds patience) {
    // A wait that ended while nobody asked has let go of what it got. Any other gives what it gets to this ask.
    const auto joins = [](Wait& wait) {
        const std::scoped_lock lock{wait.mutex};
        wait.isAsked = !wait.isOver;
        return wait.isAsked;
    };
    if (wait_ && !joins(*wait_)) {
        wait_.reset();
    }
    if (wait_) {
        ::close(handle);
    } else {
        const int error = lockOrWait(handle, LOCK_EX | LOCK_NB);
        if (error != EWOULDBLOCK || patience.count() <= 0) {
            if (error != 0) {
                ::close(handle);
                return {error, -1};
            }
            return {0, handle};
        }
        wait_ = std::make_shared<Wait>(handle);
        try {
            std::thread([wait = wait_] { wait->waitForTheLock(); }).detach();
        } catch (const std::system_error& error) {
            ::close(handle);
            wait_.reset();
            return {error.code().value(), -1};
        }
    }

    std::unique_lock lock{wait_->mutex};
    if (!wait_->done.wait_for(lock, patience, [this] { return wait_->outcome.has_value(); })) {
        wait_->isAsked = false;
        return {EWOULDBLOCK, -1};
    }
    const Outcome outcome = *wait_->outcome;
    lock.unlock();
    wait_.reset();
    return outcome;
}

} // namespace kelbrin
