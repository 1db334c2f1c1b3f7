#include "Platform/Files/documents.h"
#include "Support/temporaryFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto LONG_ENOUGH = 60s;

std::ptrdiff_t openHandles() {
    return std::distance(fs::directory_iterator{"/proc/self/fd"}, {});
}

std::ptrdiff_t threads() {
    return std::distance(fs::directory_iterator{"/proc/self/task"}, {});
}

// What a handle is open on: a file's content, or "folder".
std::string contentOf(int handle) {
    struct stat facts {};
    if (::fstat(handle, &facts) != 0 || S_ISDIR(facts.st_mode)) {
        return "folder";
    }
    std::string content(static_cast<std::size_t>(facts.st_size), '\0');
    return ::pread(handle, content.data(), content.size(), 0) == facts.st_size ? content : "unreadable";
}

std::string secondNameIn(const Documents& documents, const std::string& name) {
    const Documents::File flushed = documents.readFlushed(name);
    return flushed.status == Documents::Status::Read ? flushed.content : "none";
}

struct RecordingConsole : Console {
    void print(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A stand-in for the system's flush that notes what it flushed, and what the second name of "a" held at the time. It
// can hold the first flush until it is let go, and fail files' flushes as a failing disk would.
class FlushLog {
public:
    struct Flushed {
        std::string what;
        std::string secondName;
        std::thread::id thread;

        bool operator==(const Flushed& other) const { return what == other.what && secondName == other.secondName; }
        friend std::ostream& operator<<(std::ostream& stream, const Flushed& flushed) {
            return stream << flushed.what << " while the second name held " << flushed.secondName;
        }
    };

    explicit FlushLog(const fs::path& folder, bool isHoldingTheFirst = false)
        : folder_(folder), isHoldingTheFirst_(isHoldingTheFirst) {}

    Flusher::Flush flush() {
        return [this](int handle) {
            const std::string what = contentOf(handle);
            const std::string second = secondName();
            std::unique_lock lock{mutex_};
            flushed_.push_back({what, second, std::this_thread::get_id()});
            changed_.notify_all();
            if (isHoldingTheFirst_ && flushed_.size() == 1) {
                changed_.wait(lock, [this] { return isLetGo_; });
            }
            ++over_;
            changed_.notify_all();
            return what != "folder" && isFailing_ ? EIO : 0;
        };
    }

    // Whether it began.
    bool awaitTheFirst() {
        std::unique_lock lock{mutex_};
        return changed_.wait_for(lock, LONG_ENOUGH, [this] { return !flushed_.empty(); });
    }

    void letGo() {
        const std::scoped_lock lock{mutex_};
        isLetGo_ = true;
        changed_.notify_all();
    }

    // Each flush that began has returned.
    void awaitAllOver() {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [this] { return over_ == flushed_.size(); });
    }

    void setFailing(bool isFailing) {
        const std::scoped_lock lock{mutex_};
        isFailing_ = isFailing;
    }

    std::vector<Flushed> flushed() const {
        const std::scoped_lock lock{mutex_};
        return flushed_;
    }

private:
    std::string secondName() const {
        std::ifstream file{folder_ / "a.flushed", std::ios::binary};
        return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "none";
    }

    fs::path folder_;
    bool isHoldingTheFirst_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Flushed> flushed_;
    std::size_t over_ = 0;
    bool isLetGo_ = false;
    bool isFailing_ = false;
};

TEST(Documents, AStoredFileIsFlushedThenGivenItsSecondNameThenItsFolderIsFlushed) {
    const TemporaryFolder folder;
    FlushLog log{folder.path()};
    RecordingConsole console;
    Documents documents{folder.path(), console, log.flush()};
    documents.write("a", "first");
    ASSERT_TRUE(documents.awaitFlushes(LONG_ENOUGH));
    documents.write("a", "second");
    ASSERT_TRUE(documents.awaitFlushes(LONG_ENOUGH));

    using Flushed = FlushLog::Flushed;
    EXPECT_THAT(log.flushed(), testing::ElementsAre(Flushed{"first", "none"}, Flushed{"folder", "first"},
                                                    Flushed{"second", "first"}, Flushed{"folder", "second"}));
    EXPECT_EQ(secondNameIn(documents, "a"), "second");
    EXPECT_THAT(console.lines, testing::IsEmpty());
}

TEST(Documents, ABurstToOneFileIsFlushedForTheFirstAndTheLatestAndOnlyTheLatestIsNamed) {
    const TemporaryFolder folder;
    const std::ptrdiff_t handlesBefore = openHandles();
    {
        FlushLog log{folder.path(), true};
        RecordingConsole console;
        Documents documents{folder.path(), console, log.flush()};
        documents.write("a", "store 1");
        ASSERT_TRUE(log.awaitTheFirst());
        for (int store = 2; store <= 50; ++store) {
            documents.write("a", "store " + std::to_string(store));
        }
        log.letGo();
        ASSERT_TRUE(documents.awaitFlushes(LONG_ENOUGH));

        using Flushed = FlushLog::Flushed;
        EXPECT_THAT(log.flushed(), testing::ElementsAre(Flushed{"store 1", "none"}, Flushed{"store 50", "none"},
                                                        Flushed{"folder", "store 50"}));
        const Flusher::Tally tally = documents.flushTally();
        EXPECT_EQ(tally.flushed, 2);
        EXPECT_EQ(tally.named, 1);
        EXPECT_EQ(tally.replaced, 49);
        EXPECT_EQ(tally.pending, 0);
    }
    EXPECT_EQ(openHandles(), handlesBefore);
}

TEST(Documents, TheSecondNameIsAnotherNameForTheFlushedFileItself) {
    const TemporaryFolder folder;
    std::set<ino_t> flushed;
    std::mutex mutex;
    RecordingConsole console;
    Documents documents{folder.path(), console, [&](int handle) {
                            struct stat facts {};
                            ::fstat(handle, &facts);
                            const std::scoped_lock lock{mutex};
                            flushed.insert(facts.st_ino);
                            return Flusher::flushToDisk(handle);
                        }};
    const std::string content = R"({"volume": 0.25})";
    documents.write("a", content);
    ASSERT_TRUE(documents.awaitFlushes(LONG_ENOUGH));

    EXPECT_EQ(documents.readFlushed("a").content, content);
    struct stat file {};
    struct stat second {};
    ASSERT_EQ(::stat((folder.path() / "a").c_str(), &file), 0);
    ASSERT_EQ(::stat((folder.path() / Documents::flushedNameOf("a")).c_str(), &second), 0);
    EXPECT_EQ(second.st_ino, file.st_ino);
    EXPECT_EQ(file.st_nlink, 2U);
    const std::scoped_lock lock{mutex};
    EXPECT_TRUE(flushed.contains(second.st_ino));
}

TEST(Documents, AFailedFlushIsToldOnceAndLeavesTheLastSecondNameUntilAStoreIsFlushedAgain) {
    const TemporaryFolder folder;
    FlushLog log{folder.path()};
    RecordingConsole console;
    Documents documents{folder.path(), console, log.flush()};
    const auto store = [&](const std::string& content) {
        documents.write("a", content);
        ASSERT_TRUE(documents.awaitFlushes(LONG_ENOUGH));
    };
    store("good");
    log.setFailing(true);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        store("bad " + std::to_string(attempt));
        EXPECT_EQ(documents.read("a").content, "bad " + std::to_string(attempt));
        EXPECT_EQ(secondNameIn(documents, "a"), "good");
    }
    const std::string line = (folder.path() / "a").string() +
                             " could not be flushed to the disk: " + std::strerror(EIO) +
                             ". A power cut may bring back an older copy.";
    EXPECT_THAT(console.lines, testing::ElementsAre(line));

    log.setFailing(false);
    store("mended");
    EXPECT_EQ(secondNameIn(documents, "a"), "mended");
    log.setFailing(true);
    store("bad again");
    EXPECT_THAT(console.lines, testing::ElementsAre(line, line));
    EXPECT_EQ(documents.flushTally().failed, 6);
}

TEST(Documents, ARemovedFileLeavesNoSecondNameEvenWhileItIsBeingFlushed) {
    const TemporaryFolder folder;
    FlushLog log{folder.path(), true};
    RecordingConsole console;
    Documents documents{folder.path(), console, log.flush()};
    documents.write("a", "being flushed");
    ASSERT_TRUE(log.awaitTheFirst());
    documents.write("b", "queued");
    documents.remove("a");
    documents.remove("b");
    log.letGo();
    ASSERT_TRUE(documents.awaitFlushes(LONG_ENOUGH));
    for (const char* name : {"a", "b"}) {
        EXPECT_FALSE(documents.has(name)) << name;
        EXPECT_FALSE(documents.has(Documents::flushedNameOf(name))) << name;
    }

    documents.write("a", "flushed");
    ASSERT_TRUE(documents.awaitFlushes(LONG_ENOUGH));
    ASSERT_EQ(secondNameIn(documents, "a"), "flushed");
    documents.forgetFlushed("a");
    EXPECT_EQ(secondNameIn(documents, "a"), "none");
    EXPECT_EQ(documents.read("a").content, "flushed");
    documents.remove("a");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(Documents, AStoreIsInPlaceWhenItReturnsAndFlushedAndNamedOffTheCallersThreadLeavingNoHandleOpen) {
    constexpr int WRITES = 50;
    const TemporaryFolder folder;
    const std::ptrdiff_t handlesBefore = openHandles();
    std::vector<FlushLog::Flushed> flushed;
    std::string last;
    {
        FlushLog log{folder.path()};
        RecordingConsole console;
        Documents documents{folder.path(), console, log.flush()};
        for (int write = 0; write < WRITES; ++write) {
            last = std::to_string(write) + std::string(write * 100, 'x');
            documents.write("a", last);
            ASSERT_EQ(documents.read("a").content, last);
        }
        ASSERT_TRUE(documents.awaitFlushes(LONG_ENOUGH));
        EXPECT_EQ(secondNameIn(documents, "a"), last);
        flushed = log.flushed();
    }
    ASSERT_GE(flushed.size(), 2U);
    EXPECT_EQ(flushed.back(), (FlushLog::Flushed{"folder", last}));
    EXPECT_TRUE(std::ranges::none_of(
        flushed, [](const FlushLog::Flushed& each) { return each.thread == std::this_thread::get_id(); }));
    EXPECT_EQ(openHandles(), handlesBefore);
}

TEST(Flusher, TheEndWaitsForWhatIsQueuedButNoLongerThanItsPatience) {
    const TemporaryFolder folder;
    const auto openNew = [&](const std::string& name) {
        std::ofstream{folder.path() / name} << name;
        return ::open((folder.path() / name).c_str(), O_RDONLY | O_CLOEXEC);
    };
    FlushLog quickly{folder.path()};
    {
        Flusher flusher{quickly.flush()};
        for (const char* name : {"a", "b", "c"}) {
            flusher.flushLater(folder.path() / name, openNew(name));
        }
    }
    std::vector<std::string> flushedQuickly;
    for (const FlushLog::Flushed& flushed : quickly.flushed()) {
        flushedQuickly.push_back(flushed.what);
    }
    EXPECT_THAT(flushedQuickly, testing::ElementsAre("a", "folder", "b", "folder", "c", "folder"));

    FlushLog log{folder.path(), true};
    Flusher flusher{log.flush()};
    flusher.flushLater(folder.path() / "held", openNew("held"));
    ASSERT_TRUE(log.awaitTheFirst());
    const int queued = openNew("queued");
    flusher.flushLater(folder.path() / "queued", queued);
    // Lets go in any case, so that a mistake fails rather than hangs.
    std::atomic<bool> isCutShort = true;
    std::thread safety([&] {
        for (int wait = 0; wait < 1000 && isCutShort; ++wait) {
            std::this_thread::sleep_for(10ms);
        }
        log.letGo();
    });
    flusher.finish(10ms);
    EXPECT_TRUE(isCutShort.exchange(false)) << "the end waited for the flush under way";
    safety.join();
    EXPECT_EQ(::fcntl(queued, F_GETFD), -1) << "what was queued is still open";

    flusher.flushLater(folder.path() / "later", openNew("later"));
    flusher.finish(LONG_ENOUGH);
    log.awaitAllOver();
    const std::vector<FlushLog::Flushed> flushed = log.flushed();
    ASSERT_EQ(flushed.size(), 3U);
    EXPECT_EQ(flushed[0].what, "held");
    EXPECT_EQ(flushed[1].what, "later");
    EXPECT_FALSE(fs::exists(folder.path() / "held.flushed"));
    EXPECT_TRUE(fs::exists(folder.path() / "later.flushed"));
}

TEST(Documents, AWriterKilledAtAnyMomentLeavesAWholeFileAndAWholeFlushedOneNoNewerUnderItsSecondName) {
    constexpr int KILLS = 50;
    const TemporaryFolder folder;
    const std::string ballast(32'000, 'x');
    const auto countIn = [&ballast](const std::string& content) -> std::optional<long> {
        const std::size_t digits = content.size() - ballast.size();
        if (content.size() <= ballast.size() || !content.ends_with(ballast) ||
            content.find_first_not_of("0123456789") != digits) {
            return std::nullopt;
        }
        return std::stol(content.substr(0, digits));
    };
    long namedBefore = 0;
    for (int round = 0; round < KILLS; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            try {
                Documents documents{folder.path()};
                for (long count = namedBefore + 1;; ++count) {
                    documents.write("a", std::to_string(count) + ballast);
                    // From here on, the second name always stands for a whole file.
                    if (count == namedBefore + 1) {
                        documents.awaitFlushes(LONG_ENOUGH);
                        ::close(started[1]);
                    }
                }
            } catch (...) {
                _exit(1);
            }
        }
        ::close(started[1]);
        char nothing = 0;
        EXPECT_EQ(::read(started[0], &nothing, 1), 0);
        ::close(started[0]);
        std::this_thread::sleep_for(round * 173us);
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Documents documents{folder.path()};
        const std::optional<long> stored = countIn(documents.read("a").content);
        const std::optional<long> named = countIn(documents.readFlushed("a").content);
        ASSERT_TRUE(stored && named) << round;
        ASSERT_GT(*named, namedBefore) << round;
        ASSERT_LE(*named, *stored) << round;
        namedBefore = *named;
    }
}

TEST(Documents, ATurnThatGivesUpLeavesOneWaiterForTheNextToJoinAndNothingHeld) {
    const TemporaryFolder folder;
    Documents holder{folder.path()};
    Documents waiting{folder.path(), 20ms};
    const std::ptrdiff_t threadsBefore = threads();
    {
        const Documents::Turn held{holder, "a"};
        for (int attempt = 0; attempt < 5; ++attempt) {
            EXPECT_THROW(const Documents::Turn refused(waiting, "a"), Documents::Failure);
        }
        EXPECT_EQ(threads(), threadsBefore + 1);
    }
    EXPECT_NO_THROW(const Documents::Turn turn(waiting, "a"));
    // The wait left nothing locked behind it.
    Documents another{folder.path(), 20ms};
    EXPECT_NO_THROW(const Documents::Turn turn(another, "a"));
}

TEST(Documents, ATurnWhoseStartFailsHoldsNothing) {
    const TemporaryFolder folder;
    std::ofstream{folder.path() / "a.tmp.abcdef"} << "left by a writer";
    Documents documents{folder.path(), 50ms};
    documents.claim([](std::string_view) -> bool { throw std::runtime_error("The claim cannot be told."); });
    EXPECT_THROW(const Documents::Turn failed(documents, "a"), std::runtime_error);

    Documents another{folder.path(), 50ms};
    const Documents::Turn turn{another, "a"};
    // Not taken for a turn that the first one still has.
    EXPECT_THROW(const Documents::Turn refused(documents, "a"), Documents::Failure);
}

} // namespace
} // namespace kelbrin
