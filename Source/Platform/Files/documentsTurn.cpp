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
constexpr char TURN_QUEUE[] = "turn.lock";

// The errors of a file system that keeps no locks, or none on a folder, which it cannot open for writing.
bool isWithoutLocks(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EBADF;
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
    : folder_(std::move(folder)), patience_(patience) {}

Documents::~Documents() {
    if (held_ >= 0) {
        ::close(held_);
    }
}

void Documents::beginTurn(const std::string& forName, Failure::Step step) {
    if (turns_ > 0) {
        ++turns_;
        return;
    }
    documentsFolder::make(folder_);
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        throw failureOf(Step::Writing, folder_, errno);
    }
    // Whoever holds the queue is next. A process that has just had its turn queues behind those that were already
    // waiting, rather than take the folder again before any of them wakes. The queue keeps the order and nothing else:
    // should it be lost, or something else be at its name, turns are still had one at a time.
    const int queue =
        ::open((folder_ / TURN_QUEUE).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    const auto deadline = std::chrono::steady_clock::now() + patience_;
    const int queueError = queue >= 0 ? lockExclusively(queue, patience_) : ENOENT;
    int error = queueError == EWOULDBLOCK ? queueError
                                          : lockExclusively(folder, std::chrono::ceil<std::chrono::milliseconds>(
                                                                        deadline - std::chrono::steady_clock::now()));
    int held = error == 0 ? folder : -1;
    // A network home, say, may lock only a file open for writing: then the queue is the lock, if it could be had.
    if (isWithoutLocks(error) && queueError == 0) {
        held = queue;
        error = 0;
    } else if (isWithoutLocks(error) && (queue < 0 || isWithoutLocks(queueError))) {
        // Taking turns is then up to the player.
        error = 0;
    }
    if (held != folder) {
        ::close(folder);
    }
    if (queue >= 0 && held != queue) {
        ::close(queue);
    }
    if (error != 0) {
        throw error == EWOULDBLOCK
            ? Failure(step, folder_ / forName,
                      "another program has kept its folder for longer than " + patienceText(patience_))
            : failureOf(Step::Writing, folder_, error);
    }
    held_ = held;
    turns_ = 1;
    sweepTemporaryFiles();
}

void Documents::endTurn() {
    if (--turns_ == 0 && held_ >= 0) {
        // Closing it lets the lock go.
        ::close(std::exchange(held_, -1));
    }
}

} // namespace kelbrin
