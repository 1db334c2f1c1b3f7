// Makes what has been written outlast a power cut on a thread of its own, so that whoever wrote it never waits for a
// disk that a busy moment can hold up for seconds. Each file that reaches the disk is given a second name, which then
// stands for it whatever a power cut does to the file under its own name.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelbrin {

class Flusher {
public:
    // Makes what was written through a handle, of a file or a folder, outlast a power cut. Gives 0 or the system's
    // error.
    using Flush = std::function<int(int handle)>;
    static int flushToDisk(int handle);

    // How long the end waits for what is queued and under way. The system writes what is left a little later by itself:
    // only a power cut before then could bring back the stores of the last moments.
    static constexpr std::chrono::milliseconds PATIENCE_AT_END{3000};

    // A file that could not be flushed or named, with the system's error. Each is told once, until one of the same name
    // has been flushed and named again.
    struct Failure {
        std::filesystem::path path;
        int error;
    };

    explicit Flusher(Flush flush = flushToDisk);
    Flusher(const Flusher&) = delete;
    Flusher& operator=(const Flusher&) = delete;
    ~Flusher() { finish(PATIENCE_AT_END); }

    // Whether a file is given a second name once it is flushed: a copy kept aside for the player has none.
    enum class Naming { SecondName, None };

    // Takes over `handle`, open on the file just renamed to `path`. Beside the caller, once the stores of the path
    // pause for a moment, or a second after the first of them, the file is flushed, given its second name and its
    // folder flushed, in that order. One given for a path that is still queued takes the place of the one queued, which
    // is closed unflushed. A flushed file that a newer one has replaced meanwhile is still named, unless a newer file
    // already holds the second name: so during a stream of stores the second name is never much more than a second
    // behind, and it never goes back to an older file.
    void flushLater(std::filesystem::path path, int handle, Naming naming = Naming::SecondName);
    // Removes a file that nobody reads any more beside the caller, for a removal can wait for the disk as well.
    void removeLater(std::filesystem::path path);
    // What is queued for `path` is let go unflushed, and nothing stored under it so far is named any more.
    void drop(const std::filesystem::path& path);
    // Runs `change` while no second name is being given: a file that it removes is named by no flush under way.
    void whileNoneIsNamed(const std::function<void()>& change);

    // Failures not told yet, oldest first.
    std::vector<Failure> takeFailures();

    // Waits at most `patience` for what is queued and under way, which is then flushed at once, then lets go of the
    // rest unflushed and ends the thread, which the next flush left to it starts again. What is let go is closed and
    // removed on the flusher's thread, within the same patience. A flush that the patience cuts short goes on alone,
    // and names nothing.
    void finish(std::chrono::milliseconds patience);

private:
    struct State;

    std::shared_ptr<State> state_;
    // Started by the first flush that is left to it.
    std::thread thread_;
};

} // namespace kelbrin
