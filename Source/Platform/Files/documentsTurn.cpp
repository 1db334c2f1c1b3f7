#include "Platform/Files/documents.h"

#include "Platform/Files/documentsFolder.h"
#include "Platform/Files/exclusiveLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Step = Documents::Failure::Step;
using documentsFolder::failureOf;

// Where those that wait for a turn queue.
constexpr char TURN_QUEUE[] = "turn.queue";
// Locked while a turn lasts. A network file system keeps the lock of a folder to each machine, but where it keeps
// locks at all, it keeps that of a file for all of them.
constexpr char TURN_FILE[] = "turn.lock";

// Made if it is missing. A link or a special file at the name is not followed or waited on.
int openLockFile(const fs::path& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
}

std::string patienceText(std::chrono::milliseconds patience) {
    return patience % 1s == 0ms ? std::to_string(patience / 1s) + " s" : std::to_string(patience.count()) + " ms";
}

} // namespace

Documents::Turn::Turn(Documents& documents, const std::string& forName, Failure::Step step) : documents_(documents) {
    documents_.beginTurn(forName, step);
}

Documents::Turn::~Turn() {
    documents_.endTurn();
}

Documents::Documents(fs::path folder, std::chrono::milliseconds patience)
    : Documents(std::move(folder), nullptr, Flusher::flushToDisk, exchangeOnDisk, patience) {}

Documents::Documents(fs::path folder, Console& console, Flusher::Flush flush, Exchange exchange,
                     std::chrono::milliseconds patience)
    : Documents(std::move(folder), &console, std::move(flush), std::move(exchange), patience) {}

Documents::Documents(fs::path folder, Console* console, Flusher::Flush flush, Exchange exchange,
                     std::chrono::milliseconds patience)
    : folder_(std::move(folder)), patience_(patience), console_(console), exchange_(std::move(exchange)),
      flusher_(std::move(flush)) {}

Documents::~Documents() {
    // What is queued is given a little time to reach the disk, and whatever failed meanwhile is still told.
    flusher_.finish(Flusher::PATIENCE_AT_END);
    tellFailedFlushes();
    for (const int held : {heldFile_, heldFolder_}) {
        if (held >= 0) {
            ::close(held);
        }
    }
}

void Documents::beginTurn(const std::string& forName, Failure::Step step) {
    if (turns_ > 0) {
        ++turns_;
        return;
    }
    tellFailedFlushes();
    documentsFolder::make(folder_);
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        throw failureOf(Step::Writing, folder_, errno);
    }
    const auto deadline = std::chrono::steady_clock::now() + patience_;
    const auto patienceLeft = [&deadline] {
        return std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    };
    // Whoever holds the queue is next. A process that has just had its turn queues behind one that was already waiting,
    // rather than take the folder again before that one wakes. Of several that wait, the first that the system runs
    // takes the queue. The queue keeps that order and nothing else: should it be lost, or something else be at its
    // name, or the file system keep no locks on it, turns are still had one at a time.
    const int queue = openLockFile(folder_ / TURN_QUEUE);
    const ExclusiveLock::Outcome queued =
        queue >= 0 ? queueLock_.lock(queue, patience_) : ExclusiveLock::Outcome{0, -1};
    int error = queued.error == EWOULDBLOCK ? EWOULDBLOCK : 0;
    int heldFolder = -1;
    if (error == 0) {
        const ExclusiveLock::Outcome locked = folderLock_.lock(folder, patienceLeft());
        error = locked.error;
        heldFolder = locked.handle;
    } else {
        ::close(folder);
    }
    // Without the turn's file, as where the file system keeps no locks on it, copies on other machines do not take
    // turns with this one. Copies on this machine still do, by the folder.
    int heldFile = -1;
    if (const int file = error == 0 ? openLockFile(folder_ / TURN_FILE) : -1; file >= 0) {
        const ExclusiveLock::Outcome locked = fileLock_.lock(file, patienceLeft());
        error = locked.error == EWOULDBLOCK ? EWOULDBLOCK : 0;
        heldFile = locked.handle;
    }
    if (queued.handle >= 0) {
        ::close(queued.handle);
    }
    if (error != 0) {
        if (heldFolder >= 0) {
            ::close(heldFolder);
        }
        throw error == EWOULDBLOCK
            ? Failure(step, folder_ / forName,
                      "another program has kept its folder for longer than " + patienceText(patience_))
            : failureOf(Step::Writing, folder_, error);
    }
    heldFolder_ = heldFolder;
    heldFile_ = heldFile;
    turns_ = 1;
    // A turn that does not begin holds nothing.
    try {
        sweepTemporaryFiles();
    } catch (...) {
        endTurn();
        throw;
    }
}

void Documents::endTurn() {
    if (--turns_ == 0) {
        // Closing them lets the locks go; the file first, so that whoever has the folder next finds it free.
        for (int* held : {&heldFile_, &heldFolder_}) {
            if (*held >= 0) {
                ::close(std::exchange(*held, -1));
            }
        }
    }
}

} // namespace kelbrin
