#include "Platform/Files/flusher.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace kelbrin {
namespace {

int flushToDisk(int handle) {
    return ::fsync(handle) == 0 ? 0 : errno;
}

void closeAll(const std::vector<int>& handles) {
    for (const int handle : handles) {
        ::close(handle);
    }
}

} // namespace

Flusher::Flusher() : Flusher(flushToDisk) {}

Flusher::Flusher(Flush flush) : flush_(std::move(flush)) {}

std::optional<int> Flusher::flushNow(int handle) {
    const auto start = std::chrono::steady_clock::now();
    const int error = flush_(handle);
    const std::scoped_lock lock{mutex_};
    ++tally_.waitedFor;
    tally_.waited += std::chrono::steady_clock::now() - start;
    return error == 0 ? std::nullopt : std::optional(error);
}

void Flusher::flushLater(std::string key, int handle) {
    std::unique_lock lock{mutex_};
    // The file that the earlier handle is open on has since been replaced: the later one holds all that is worth
    // keeping.
    if (const auto queued = std::ranges::find(queue_, key, &Queued::key); queued != queue_.end()) {
        toClose_.push_back(queued->handle);
        queue_.erase(queued);
        ++tally_.replaced;
    }
    queue_.push_back({std::move(key), handle});
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread(&Flusher::flushQueued, this);
        } catch (const std::system_error&) {
            // Without a thread of its own, the caller waits as it would have without a flusher.
            const std::vector<Queued> queued = std::exchange(queue_, {});
            const std::vector<int> toClose = std::exchange(toClose_, {});
            lock.unlock();
            closeAll(toClose);
            for (const Queued& each : queued) {
                flushNow(each.handle);
                ::close(each.handle);
            }
            return;
        }
    }
    lock.unlock();
    wake_.notify_one();
}

Flusher::Tally Flusher::tally() const {
    const std::scoped_lock lock{mutex_};
    Tally tally = tally_;
    tally.pending = static_cast<int>(queue_.size()) + (isFlushing_ ? 1 : 0);
    return tally;
}

void Flusher::finish(std::chrono::milliseconds patience) {
    std::unique_lock lock{mutex_};
    if (!thread_.joinable()) {
        return;
    }
    done_.wait_for(lock, patience, [this] { return queue_.empty() && !isFlushing_; });
    for (const Queued& queued : queue_) {
        toClose_.push_back(queued.handle);
    }
    queue_.clear();
    isEnding_ = true;
    lock.unlock();
    wake_.notify_one();
    thread_.join();
    lock.lock();
    isEnding_ = false;
}

void Flusher::flushQueued() {
    std::unique_lock lock{mutex_};
    while (true) {
        wake_.wait(lock, [this] { return !queue_.empty() || !toClose_.empty() || isEnding_; });
        const std::vector<int> toClose = std::exchange(toClose_, {});
        std::optional<Queued> next;
        if (!queue_.empty()) {
            next = std::move(queue_.front());
            queue_.erase(queue_.begin());
            isFlushing_ = true;
        } else if (toClose.empty()) {
            return;
        }
        lock.unlock();
        closeAll(toClose);
        if (next) {
            // A flush that fails leaves the file in place all the same, and there is nobody left to tell.
            flush_(next->handle);
            ::close(next->handle);
        }
        lock.lock();
        if (next) {
            isFlushing_ = false;
            ++tally_.beside;
        }
        done_.notify_all();
    }
}

} // namespace kelbrin
