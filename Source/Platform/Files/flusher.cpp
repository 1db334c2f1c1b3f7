#include "Platform/Files/flusher.h"

#include "Platform/Files/secondName.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

// A file is flushed once its stores pause for this long, for one that the next frame replaces is not worth the disk's
// time, and a flush can hold up the next store's rename for as long as it takes.
constexpr auto PAUSE_BEFORE_FLUSH = 100ms;
// Nor does a stream of stores keep its files from the disk for longer than this.
constexpr auto LONGEST_DELAY = 1s;

void closeAll(const std::vector<int>& handles) {
    for (const int handle : handles) {
        ::close(handle);
    }
}

} // namespace

// What the flusher's thread and its callers share. A thread that the end gave up on keeps it until its flush is over.
struct Flusher::State {
    struct Queued {
        fs::path path;
        int handle;
        Time storedAt;
        // That of the first store of the path since the last flush was taken.
        Time firstStoredAt;

        Time due() const { return std::min(storedAt + PAUSE_BEFORE_FLUSH, firstStoredAt + LONGEST_DELAY); }
    };

    explicit State(Flush flush) : flush(std::move(flush)) {}

    // Runs on the flusher's thread, until the end gives it up.
    void run(int ownGeneration);
    // The file, then its second name, then the folder that holds both.
    secondName::Outcome flushAndName(const Queued& queued, int ownGeneration);
    // Under `mutex`.
    void record(const Queued& queued, const secondName::Outcome& outcome);
    bool isIdle() const { return queue.empty() && !isFlushing; }
    // The queued file that is due first, and when: at once while somebody waits for the flushes.
    std::vector<Queued>::iterator next();

    const Flush flush;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::vector<Queued> queue;
    // Closed by the flusher's thread, since letting go of a file that was replaced can itself wait for the disk.
    std::vector<int> toClose;
    // Counts the ends: a thread that finds another count than its own has been given up, and names nothing more.
    int generation = 0;
    bool isFlushing = false;
    // How many wait for what is queued.
    int awaiting = 0;
    Tally tally;
    std::vector<Failure> untold;
    std::set<fs::path> failing;
    // Held while a second name is given.
    std::mutex naming;
};

void Flusher::State::run(int ownGeneration) {
    std::unique_lock lock{mutex};
    while (true) {
        wake.wait(lock, [&] { return !queue.empty() || !toClose.empty() || generation != ownGeneration; });
        if (generation != ownGeneration) {
            return;
        }
        const std::vector<int> closing = std::exchange(toClose, {});
        std::optional<Queued> next;
        if (const auto due = this->next(); due != queue.end()) {
            if (awaiting == 0 && due->due() > std::chrono::steady_clock::now()) {
                // Woken early by a store, a wait or the end.
                if (closing.empty()) {
                    wake.wait_until(lock, due->due());
                    continue;
                }
            } else {
                next = std::move(*due);
                queue.erase(due);
                isFlushing = true;
            }
        }
        lock.unlock();
        closeAll(closing);
        secondName::Outcome outcome;
        if (next) {
            outcome = flushAndName(*next, ownGeneration);
            ::close(next->handle);
        }
        lock.lock();
        if (next && generation == ownGeneration) {
            isFlushing = false;
            record(*next, outcome);
        }
        done.notify_all();
    }
}

secondName::Outcome Flusher::State::flushAndName(const Queued& queued, int ownGeneration) {
    if (const int error = flush(queued.handle); error != 0) {
        return {error};
    }
    {
        const std::scoped_lock lock{mutex};
        ++tally.flushed;
        // The newer file will be named in its turn.
        if (generation != ownGeneration || std::ranges::find(queue, queued.path, &Queued::path) != queue.end()) {
            ++tally.replaced;
            return {};
        }
    }
    const secondName::Outcome named = secondName::give(queued.path, queued.handle, flush, naming);
    if (named.error != 0 || !named.isNamed) {
        return named;
    }
    const int folder = ::open(queued.path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = folder < 0 ? errno : flush(folder);
    if (folder >= 0) {
        ::close(folder);
    }
    return {error, true};
}

std::vector<Flusher::State::Queued>::iterator Flusher::State::next() {
    return std::ranges::min_element(queue, {}, &Queued::due);
}

void Flusher::State::record(const Queued& queued, const secondName::Outcome& outcome) {
    if (outcome.isNamed) {
        ++tally.named;
    }
    if (outcome.error != 0) {
        ++tally.failed;
        if (failing.insert(queued.path).second) {
            untold.push_back({queued.path, outcome.error});
        }
    } else if (outcome.isNamed) {
        failing.erase(queued.path);
    }
}

int Flusher::flushToDisk(int handle) {
    return ::fsync(handle) == 0 ? 0 : errno;
}

Flusher::Flusher(Flush flush) : state_(std::make_shared<State>(std::move(flush))) {}

void Flusher::flushLater(fs::path path, int handle) {
    std::unique_lock lock{state_->mutex};
    std::vector<State::Queued>& queue = state_->queue;
    // The file that the earlier handle is open on has since been replaced: the later one holds all that is worth
    // keeping.
    const Time now = std::chrono::steady_clock::now();
    Time firstStoredAt = now;
    if (const auto queued = std::ranges::find(queue, path, &State::Queued::path); queued != queue.end()) {
        firstStoredAt = queued->firstStoredAt;
        state_->toClose.push_back(queued->handle);
        queue.erase(queued);
        ++state_->tally.replaced;
    }
    queue.push_back({std::move(path), handle, now, firstStoredAt});
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([state = state_, generation = state_->generation] { state->run(generation); });
        } catch (const std::system_error&) {
            // Without a thread of its own, the caller waits as it would have without a flusher.
            const std::vector<State::Queued> queued = std::exchange(queue, {});
            const std::vector<int> closing = std::exchange(state_->toClose, {});
            const int generation = state_->generation;
            lock.unlock();
            closeAll(closing);
            for (const State::Queued& each : queued) {
                const auto start = std::chrono::steady_clock::now();
                const secondName::Outcome outcome = state_->flushAndName(each, generation);
                ::close(each.handle);
                lock.lock();
                state_->record(each, outcome);
                ++state_->tally.onCallersThread;
                state_->tally.waited += std::chrono::steady_clock::now() - start;
                lock.unlock();
            }
            return;
        }
    }
    lock.unlock();
    state_->wake.notify_one();
}

void Flusher::drop(const fs::path& path) {
    const std::scoped_lock lock{state_->mutex};
    std::vector<State::Queued>& queue = state_->queue;
    if (const auto queued = std::ranges::find(queue, path, &State::Queued::path); queued != queue.end()) {
        state_->toClose.push_back(queued->handle);
        queue.erase(queued);
        state_->wake.notify_one();
    }
}

void Flusher::whileNoneIsNamed(const std::function<void()>& change) {
    const std::scoped_lock lock{state_->naming};
    change();
}

bool Flusher::await(std::chrono::milliseconds patience) {
    std::unique_lock lock{state_->mutex};
    ++state_->awaiting;
    state_->wake.notify_one();
    const bool isDone = state_->done.wait_for(lock, patience, [this] { return state_->isIdle(); });
    --state_->awaiting;
    return isDone;
}

std::vector<Flusher::Failure> Flusher::takeFailures() {
    const std::scoped_lock lock{state_->mutex};
    return std::exchange(state_->untold, {});
}

Flusher::Tally Flusher::tally() const {
    const std::scoped_lock lock{state_->mutex};
    Tally tally = state_->tally;
    tally.pending = static_cast<int>(state_->queue.size()) + (state_->isFlushing ? 1 : 0);
    return tally;
}

void Flusher::finish(std::chrono::milliseconds patience) {
    if (!thread_.joinable()) {
        return;
    }
    std::unique_lock lock{state_->mutex};
    ++state_->awaiting;
    state_->wake.notify_one();
    state_->done.wait_for(lock, patience, [this] { return state_->isIdle(); });
    --state_->awaiting;
    std::vector<int> closing = std::exchange(state_->toClose, {});
    for (const State::Queued& queued : std::exchange(state_->queue, {})) {
        closing.push_back(queued.handle);
    }
    ++state_->generation;
    const bool isUnderWay = std::exchange(state_->isFlushing, false);
    lock.unlock();
    state_->wake.notify_all();
    if (isUnderWay) {
        thread_.detach();
    } else {
        thread_.join();
    }
    closeAll(closing);
}

} // namespace kelbrin
