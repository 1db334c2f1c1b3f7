#include "Platform/Files/flusher.h"

#include "Platform/Files/secondName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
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

// What a flusher lets go of: handles of files replaced or left unflushed, and files that nobody reads any more.
struct Letting {
    std::vector<int> handles;
    std::vector<fs::path> files;

    bool isEmpty() const { return handles.empty() && files.empty(); }
    void go() const {
        for (const int handle : handles) {
            ::close(handle);
        }
        for (const fs::path& file : files) {
            ::unlink(file.c_str());
        }
    }
};

} // namespace

// What the flusher's thread and its callers share. A thread that the end gave up on keeps it until its flush is over.
struct Flusher::State {
    // Which file a handle is open on.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;

        bool operator==(const Identity&) const = default;
    };

    struct Queued {
        fs::path path;
        int handle;
        Identity file;
        Naming naming;
        // Counts the stores, so that an older file never takes the second name from a newer one.
        std::uint64_t store;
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
    // Under `mutex`: whether the file may still take the second name from what is there, if anything.
    bool mayName(const Queued& queued, int ownGeneration, const struct stat* there = nullptr) const;
    void record(const Queued& queued, const secondName::Outcome& outcome);
    bool isIdle() const { return queue.empty() && !isFlushing; }
    // The queued file that is due first, and when: at once while somebody waits for the flushes.
    std::vector<Queued>::iterator next();

    const Flush flush;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::vector<Queued> queue;
    // Let go by the flusher's thread, since closing a file that was replaced, or removing one, can itself wait for the
    // disk.
    Letting letting;
    std::uint64_t stores = 0;
    // Of each path, the newest store whose file holds the second name, or since which nothing older may take it.
    std::map<fs::path, std::uint64_t> namedUpTo;
    // Of each path, the file of its newest store. A file that another program put in its place is no store of ours.
    std::map<fs::path, Identity> latest;
    // Counts the ends: a thread that finds another count than its own has been given up, and names nothing more.
    int generation = 0;
    // That of the latest thread that has let go of all that was handed to it and ended.
    int ended = -1;
    bool isFlushing = false;
    // How many wait for what is queued.
    int awaiting = 0;
    std::vector<Failure> untold;
    std::set<fs::path> failing;
    // Held while a second name is given.
    std::mutex naming;
};

void Flusher::State::run(int ownGeneration) {
    std::unique_lock lock{mutex};
    while (true) {
        wake.wait(lock, [&] { return !queue.empty() || !letting.isEmpty() || generation != ownGeneration; });
        const Letting going = std::exchange(letting, {});
        if (generation != ownGeneration) {
            lock.unlock();
            going.go();
            lock.lock();
            ended = std::max(ended, ownGeneration);
            done.notify_all();
            return;
        }
        std::optional<Queued> next;
        if (const auto due = this->next(); due != queue.end()) {
            if (awaiting == 0 && due->due() > std::chrono::steady_clock::now()) {
                // Woken early by a store, a wait or the end.
                if (going.isEmpty()) {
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
        going.go();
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
        if (queued.naming == Naming::None || !mayName(queued, ownGeneration)) {
            return {};
        }
    }
    const secondName::Outcome named =
        secondName::give(queued.path, queued.handle, flush, naming, [&](const struct stat& there) {
            const std::scoped_lock lock{mutex};
            if (!mayName(queued, ownGeneration, &there)) {
                return false;
            }
            namedUpTo[queued.path] = queued.store;
            return true;
        });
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

bool Flusher::State::mayName(const Queued& queued, int ownGeneration, const struct stat* there) const {
    if (generation != ownGeneration) {
        return false;
    }
    if (const auto named = namedUpTo.find(queued.path); named != namedUpTo.end() && named->second >= queued.store) {
        return false;
    }
    if (!there) {
        return true;
    }
    // The flushed file itself, or the one that its newest store put in its place.
    const Identity found{there->st_dev, there->st_ino};
    const auto newest = latest.find(queued.path);
    return S_ISREG(there->st_mode) && (found == queued.file || (newest != latest.end() && found == newest->second));
}

std::vector<Flusher::State::Queued>::iterator Flusher::State::next() {
    return std::ranges::min_element(queue, {}, &Queued::due);
}

void Flusher::State::record(const Queued& queued, const secondName::Outcome& outcome) {
    if (outcome.error != 0) {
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

void Flusher::flushLater(fs::path path, int handle, Naming naming) {
    std::unique_lock lock{state_->mutex};
    std::vector<State::Queued>& queue = state_->queue;
    // The file that the earlier handle is open on has since been replaced: the later one holds all that is worth
    // keeping.
    const Time now = std::chrono::steady_clock::now();
    Time firstStoredAt = now;
    if (const auto queued = std::ranges::find(queue, path, &State::Queued::path); queued != queue.end()) {
        firstStoredAt = queued->firstStoredAt;
        state_->letting.handles.push_back(queued->handle);
        queue.erase(queued);
    }
    struct stat facts {};
    const State::Identity file =
        ::fstat(handle, &facts) == 0 ? State::Identity{facts.st_dev, facts.st_ino} : State::Identity{};
    state_->latest[path] = file;
    queue.push_back({std::move(path), handle, file, naming, ++state_->stores, now, firstStoredAt});
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([state = state_, generation = state_->generation] { state->run(generation); });
        } catch (const std::system_error&) {
            // Without a thread of its own, the caller waits as it would have without a flusher.
            const std::vector<State::Queued> queued = std::exchange(queue, {});
            const Letting going = std::exchange(state_->letting, {});
            const int generation = state_->generation;
            lock.unlock();
            going.go();
            for (const State::Queued& each : queued) {
                const secondName::Outcome outcome = state_->flushAndName(each, generation);
                ::close(each.handle);
                lock.lock();
                state_->record(each, outcome);
                lock.unlock();
            }
            return;
        }
    }
    lock.unlock();
    state_->wake.notify_one();
}

void Flusher::removeLater(fs::path path) {
    std::unique_lock lock{state_->mutex};
    state_->letting.files.push_back(std::move(path));
    if (!thread_.joinable()) {
        // Left to the next thread, or to the end.
        return;
    }
    lock.unlock();
    state_->wake.notify_one();
}

void Flusher::drop(const fs::path& path) {
    const std::scoped_lock lock{state_->mutex};
    state_->namedUpTo[path] = state_->stores;
    std::vector<State::Queued>& queue = state_->queue;
    if (const auto queued = std::ranges::find(queue, path, &State::Queued::path); queued != queue.end()) {
        state_->letting.handles.push_back(queued->handle);
        queue.erase(queued);
        state_->wake.notify_one();
    }
}

void Flusher::whileNoneIsNamed(const std::function<void()>& change) {
    const std::scoped_lock lock{state_->naming};
    change();
}

std::vector<Flusher::Failure> Flusher::takeFailures() {
    const std::scoped_lock lock{state_->mutex};
    return std::exchange(state_->untold, {});
}

void Flusher::finish(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::unique_lock lock{state_->mutex};
    if (!thread_.joinable()) {
        // Only what a store left to remove, with no flush to follow it.
        const Letting going = std::exchange(state_->letting, {});
        lock.unlock();
        going.go();
        return;
    }
    ++state_->awaiting;
    state_->wake.notify_one();
    state_->done.wait_until(lock, deadline, [this] { return state_->isIdle(); });
    --state_->awaiting;
    for (const State::Queued& queued : std::exchange(state_->queue, {})) {
        state_->letting.handles.push_back(queued.handle);
    }
    const int givenUp = state_->generation++;
    state_->isFlushing = false;
    state_->wake.notify_all();
    const bool hasEnded = state_->done.wait_until(lock, deadline, [&] { return state_->ended >= givenUp; });
    lock.unlock();
    if (hasEnded) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

} // namespace kelbrin
