/*
 * Checks how stored files reach the disk: a write puts the file in place at once, another thread
 * flushes it, links it under a second name and then flushes the folder. Most tests hand in
 * FlushLog instead of the system's flush, to note the order of events, hold a flush back, slow it
 * down or make it fail. Logs and consoles are declared before the Documents or Flusher that use
 * them, because the flushing thread may call them until those are destroyed. Others use real
 * flushes, processes killed in the middle of a write, and turns that fail.
 */
#include "Platform/Files/documents.h"
#include "Support/secondNames.h"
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

// A limit for failure only: the waits that use it return as soon as what they wait for has
// happened.
constexpr auto LONG_ENOUGH = 60s;

// The listing itself holds a handle open and counts it. That is so in every count, so two counts
// can be compared.
std::ptrdiff_t openHandles() {
    return std::distance(fs::directory_iterator{"/proc/self/fd"}, {});
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder}) {
        names.push_back(entry.path().filename());
    }
    // A directory is listed in no fixed order, so the names are sorted for comparison.
    std::ranges::sort(names);
    return names;
}

// Linux lists each thread of the process as one entry here, the calling one included.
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
    // Reads from offset 0 without moving the handle's own position, so that looking does not
    // disturb the code that owns the handle.
    return ::pread(handle, content.data(), content.size(), 0) == facts.st_size ? content : "unreadable";
}

// Any status other than Read, such as that of a missing file, counts as "none".
std::string secondNameIn(const Documents& documents, const std::string& name) {
    const Documents::File flushed = documents.readFlushed(name);
    return flushed.status == Documents::Status::Read ? flushed.content : "none";
}

struct RecordingConsole : Console {
    // The view may not outlive the call, so the line is copied.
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

        // The thread is left out, so that tests can write down the expected flushes without
        // knowing it.
        bool operator==(const Flushed& other) const { return what == other.what && secondName == other.secondName; }
        friend std::ostream& operator<<(std::ostream& stream, const Flushed& flushed) {
            return stream << flushed.what << " while the second name held " << flushed.secondName;
        }
    };

    explicit FlushLog(const fs::path& folder, bool isHoldingTheFirst = false,
                      std::chrono::milliseconds slowness = std::chrono::milliseconds{0})
        : folder_(folder), isHoldingTheFirst_(isHoldingTheFirst), slowness_(slowness) {}

    // The function returned keeps a pointer to this log, so the log must outlive whatever flushes
    // with it. It returns 0 or an error number.
    Flusher::Flush flush() {
        return [this](int handle) {
            const std::string what = contentOf(handle);
            // Both looks at the disk come before the entry is added, so the entry shows the state
            // in which the flush began.
            const std::string second = secondName();
            std::unique_lock lock{mutex_};
            flushed_.push_back({what, second, std::this_thread::get_id()});
            changed_.notify_all();
            // Only the very first flush waits, and it has no time limit: a test that holds it must
            // call letGo, or the flushing thread never ends.
            if (isHoldingTheFirst_ && flushed_.size() == 1) {
                changed_.wait(lock, [this] { return isLetGo_; });
            }
            // Unlocked while it sleeps, so that a slow flush does not keep a test from reading the
            // log.
            lock.unlock();
            std::this_thread::sleep_for(slowness_);
            lock.lock();
            ++over_;
            changed_.notify_all();
            // A folder's flush succeeds even while files fail.
            return what != "folder" && isFailing_ ? EIO : 0;
        };
    }

    // Whether it began.
    bool awaitTheFirst() {
        // The predicate is checked before waiting, so a flush that began before this call is not
        // missed.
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

    // Whether as many flushes as that have returned, within a long while.
    bool awaitOver(std::size_t count) {
        std::unique_lock lock{mutex_};
        return changed_.wait_for(lock, LONG_ENOUGH, [&] { return over_ >= count; });
    }

    void setFailing(bool isFailing) {
        const std::scoped_lock lock{mutex_};
        isFailing_ = isFailing;
    }

    std::vector<Flushed> flushed() const {
        // Returns a copy made under the lock, as the flushing thread may add to the list at any
        // time.
        const std::scoped_lock lock{mutex_};
        return flushed_;
    }

private:
    std::string secondName() const {
        // Looks for the second name of "a" whatever file is being flushed, so the tests that check
        // it store under that name.
        std::ifstream file{folder_ / "a.flushed", std::ios::binary};
        return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "none";
    }

    fs::path folder_;
    bool isHoldingTheFirst_;
    std::chrono::milliseconds slowness_;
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
    // Two flushes belong to one store, the file's and the folder's. Waiting for both keeps the
    // second store from overtaking the first, which would change the list below.
    ASSERT_TRUE(log.awaitOver(2));
    documents.write("a", "second");
    ASSERT_TRUE(log.awaitOver(4));

    using Flushed = FlushLog::Flushed;
    // The first file is flushed while no second name exists, and the folder only once the name is
    // there, so a name never stands for content that has not been flushed.
    EXPECT_THAT(log.flushed(), testing::ElementsAre(Flushed{"first", "none"}, Flushed{"folder", "first"},
                                                    Flushed{"second", "first"}, Flushed{"folder", "second"}));
    EXPECT_EQ(secondNameIn(documents, "a"), "second");
    EXPECT_THAT(console.lines, testing::IsEmpty());
}

TEST(Documents, ABurstToOneFileNamesTheFileUnderWayThenTheLatestAndLeavesNoOlderFileBehind) {
    const TemporaryFolder folder;
    const std::ptrdiff_t handlesBefore = openHandles();
    {
        FlushLog log{folder.path(), true};
        RecordingConsole console;
        {
            Documents documents{folder.path(), console, log.flush()};
            documents.write("a", "store 1");
            // The first flush has to be under way before the burst, or "store 1" might be replaced
            // before it was ever flushed.
            ASSERT_TRUE(log.awaitTheFirst());
            for (int store = 2; store <= 50; ++store) {
                documents.write("a", "store " + std::to_string(store));
            }
            log.letGo();
            // Fifty stores cost four flushes: file and folder for store 1, then for store 50.
            // Stores 2 to 49 were replaced while they waited.
            ASSERT_TRUE(log.awaitOver(4));
        }
        using Flushed = FlushLog::Flushed;
        EXPECT_THAT(log.flushed(), testing::ElementsAre(Flushed{"store 1", "none"}, Flushed{"folder", "store 1"},
                                                        Flushed{"store 50", "store 1"}, Flushed{"folder", "store 50"}));
    }
    // Counted after Documents is gone, so that a handle left over from a skipped store would show.
    EXPECT_EQ(openHandles(), handlesBefore);
    EXPECT_THAT(namesIn(folder.path()), testing::ElementsAre("a", "a.flushed"));
}

TEST(Documents, TheSecondNameIsAnotherNameForTheFlushedFileItself) {
    const TemporaryFolder folder;
    std::set<ino_t> flushed;
    std::mutex mutex;
    RecordingConsole console;
    Documents documents{folder.path(), console, [&](int handle) {
                            // Notes the inode of whatever is flushed, then really flushes it. This
                            // runs on the flusher's thread, hence the mutex.
                            struct stat facts {};
                            ::fstat(handle, &facts);
                            const std::scoped_lock lock{mutex};
                            flushed.insert(facts.st_ino);
                            return Flusher::flushToDisk(handle);
                        }};
    const std::string content = R"({"volume": 0.25})";
    documents.write("a", content);
    ASSERT_TRUE(awaitSecondName(documents, "a", content));

    EXPECT_EQ(documents.readFlushed("a").content, content);
    struct stat file {};
    struct stat second {};
    ASSERT_EQ(::stat((folder.path() / "a").c_str(), &file), 0);
    ASSERT_EQ(::stat((folder.path() / Documents::flushedNameOf("a")).c_str(), &second), 0);
    // The same inode and a link count of 2 mean that the second name is a hard link and not a
    // copy, so it stands for the very bytes that were flushed.
    EXPECT_EQ(second.st_ino, file.st_ino);
    EXPECT_EQ(file.st_nlink, 2U);
    // The folder's flush may still be adding to the set, as the second name appears before it.
    const std::scoped_lock lock{mutex};
    EXPECT_TRUE(flushed.contains(second.st_ino));
}

TEST(Documents, AFailedFlushIsToldOnceAndLeavesTheLastSecondNameUntilAStoreIsFlushedAgain) {
    const TemporaryFolder folder;
    FlushLog log{folder.path()};
    RecordingConsole console;
    const std::string line = (folder.path() / "a").string() +
                             " could not be flushed to the disk: " + std::strerror(EIO) +
                             ". A power cut may bring back an older copy.";
    {
        Documents documents{folder.path(), console, log.flush()};
        // A file that fails is not named, so its folder is not flushed either.
        std::size_t flushes = 0;
        const auto store = [&](const std::string& content, bool isFailing) {
            documents.write("a", content);
            // The count runs on over the stores: 2 after "good", 7 after five bad ones, 9 after
            // "mended" and 10 at the end.
            flushes += isFailing ? 1 : 2;
            ASSERT_TRUE(log.awaitOver(flushes));
        };
        store("good", false);
        log.setFailing(true);
        for (int attempt = 1; attempt <= 5; ++attempt) {
            store("bad " + std::to_string(attempt), true);
            // A failed flush does not undo the store: readers see the new content, while the
            // second name keeps the last one that was flushed.
            EXPECT_EQ(documents.read("a").content, "bad " + std::to_string(attempt));
            EXPECT_EQ(secondNameIn(documents, "a"), "good");
        }
        // Five failures in a row give one line. Only a flush that succeeds makes the next failure
        // worth a line again.
        EXPECT_THAT(console.lines, testing::ElementsAre(line));

        log.setFailing(false);
        store("mended", false);
        EXPECT_EQ(secondNameIn(documents, "a"), "mended");
        log.setFailing(true);
        store("bad again", true);
    }
    // Looked at once Documents is destroyed, when its thread can print nothing more.
    EXPECT_THAT(console.lines, testing::ElementsAre(line, line));
}

TEST(Documents, ARemovedFileLeavesNoSecondNameEvenWhileItIsBeingFlushed) {
    const TemporaryFolder folder;
    FlushLog log{folder.path(), true};
    RecordingConsole console;
    Documents documents{folder.path(), console, log.flush()};
    documents.write("a", "being flushed");
    // "a" is now in the middle of its flush and "b" has to wait behind it, so the two removals
    // meet a file in each state.
    ASSERT_TRUE(log.awaitTheFirst());
    documents.write("b", "queued");
    documents.remove("a");
    documents.remove("b");
    log.letGo();
    // Named after the flush under way, by the same thread.
    documents.write("c", "after");
    // One thread flushes in order, so once "c" has its second name, the work on "a" and "b" is
    // over and can no longer bring a name back.
    ASSERT_TRUE(awaitSecondName(documents, "c", "after"));
    for (const char* name : {"a", "b"}) {
        EXPECT_FALSE(documents.has(name)) << name;
        EXPECT_FALSE(documents.has(Documents::flushedNameOf(name))) << name;
    }

    documents.write("a", "flushed");
    ASSERT_TRUE(awaitSecondName(documents, "a", "flushed"));
    // Takes away the second name alone; the file itself stays readable.
    documents.forgetFlushed("a");
    EXPECT_EQ(secondNameIn(documents, "a"), "none");
    EXPECT_EQ(documents.read("a").content, "flushed");
    documents.remove("a");
    documents.remove("c");
    // Removing a file must also take its second name and leave nothing temporary behind.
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
        {
            Documents documents{folder.path(), console, log.flush()};
            for (int write = 0; write < WRITES; ++write) {
                // Each content is 100 bytes longer than the one before apart from its number, so a
                // mixture of two stores would not compare equal.
                last = std::to_string(write) + std::string(write * 100, 'x');
                documents.write("a", last);
                // Read back at once, without waiting for a flush: the store must be visible when
                // write returns.
                ASSERT_EQ(documents.read("a").content, last);
            }
            ASSERT_TRUE(awaitSecondName(documents, "a", last));
        }
        // Copied after Documents has ended and before the log goes, so the last folder flush is in
        // the list.
        flushed = log.flushed();
    }
    // Stores may overtake one another before they are flushed, so only the two flushes of one
    // store are certain.
    ASSERT_GE(flushed.size(), 2U);
    EXPECT_EQ(flushed.back(), (FlushLog::Flushed{"folder", last}));
    EXPECT_TRUE(std::ranges::none_of(
        flushed, [](const FlushLog::Flushed& each) { return each.thread == std::this_thread::get_id(); }));
    EXPECT_EQ(openHandles(), handlesBefore);
}

TEST(Documents, AStreamOfStoresGivesItsSecondNameAboutOnceASecondAndNeverAnOlderFile) {
    using Clock = std::chrono::steady_clock;
    constexpr auto STREAM = 4s;
    constexpr auto BETWEEN_STORES = 16ms;
    // Slower than an idle disk, as a busy one is.
    constexpr auto SLOW_FLUSH = 40ms;
    const TemporaryFolder folder;
    FlushLog log{folder.path(), false, SLOW_FLUSH};
    RecordingConsole console;
    Documents documents{folder.path(), console, log.flush()};
    const auto numberIn = [&] {
        const std::string named = secondNameIn(documents, "a");
        // "store 12" gives 12, and -1 means that there is no second name yet.
        return named == "none" ? -1 : std::stoi(named.substr(named.find(' ') + 1));
    };
    std::vector<int> named;
    int store = 0;
    for (const auto start = Clock::now(); Clock::now() - start < STREAM; std::this_thread::sleep_for(BETWEEN_STORES)) {
        documents.write("a", "store " + std::to_string(++store));
        // Only a change is noted, so the list holds one entry for each time that the name moved to
        // another file.
        if (const int number = numberIn(); number >= 0 && (named.empty() || number != named.back())) {
            named.push_back(number);
        }
    }
    // Four seconds must bring at least three names; one is allowed for the start and for a slow
    // machine.
    EXPECT_GE(named.size(), static_cast<std::size_t>(STREAM / 1s) - 1) << "named " << testing::PrintToString(named);
    EXPECT_TRUE(std::ranges::is_sorted(named)) << testing::PrintToString(named);
    EXPECT_TRUE(awaitSecondName(documents, "a", "store " + std::to_string(store)));
}

TEST(Documents, AFileSystemThatCannotSwapNamesHasTheFileRenamedOverTheOldOne) {
    // The errors with which file systems refuse to swap, and one that is a failure of the disk.
    const struct {
        int error;
        bool isRenamed;
    } CASES[] = {{EINVAL, true}, {ENOSYS, true}, {EOPNOTSUPP, true}, {EIO, false}};
    for (const auto& [error, isRenamed] : CASES) {
        const TemporaryFolder folder;
        int asked = 0;
        {
            RecordingConsole console;
            // The last argument stands in for the system call that swaps two names and fails with
            // the chosen error.
            Documents documents{folder.path(), console, Flusher::flushToDisk, [&](const fs::path&, const fs::path&) {
                                    ++asked;
                                    return error;
                                }};
            documents.write("a", "old");
            if (isRenamed) {
                documents.write("a", "new");
                EXPECT_TRUE(awaitSecondName(documents, "a", "new")) << error;
            } else {
                // A failure of the disk must not be hidden by a rename: the store throws, and the
                // old content stays.
                EXPECT_THROW(documents.write("a", "new"), Documents::Failure) << error;
            }
            EXPECT_EQ(documents.read("a").content, isRenamed ? "new" : "old") << error;
        }
        // Only where a file was there to swap with.
        EXPECT_EQ(asked, 1) << error;
        EXPECT_THAT(namesIn(folder.path()), testing::ElementsAre("a", "a.flushed")) << error;
    }
}

TEST(Flusher, TheEndWaitsForWhatIsQueuedButNoLongerThanItsPatience) {
    const TemporaryFolder folder;
    // Gives a descriptor that flushLater takes over: the flusher closes it, and the test must not.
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
    // The destructor, with nothing holding it up, waits until each file and then its folder has
    // been flushed, in the order in which they were queued.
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
        // Waits 10 s at most, in steps of 10 ms, so that it ends soon after the flag changes.
        for (int wait = 0; wait < 1000 && isCutShort; ++wait) {
            std::this_thread::sleep_for(10ms);
        }
        log.letGo();
    });
    // The first flush is still held, so this gives up after 10 ms and drops what is queued:
    // "queued" is missing from the list at the end.
    flusher.finish(10ms);
    // Closed by the flusher's thread once its flush is over, for a close can wait as long as a flush.
    EXPECT_NE(::fcntl(queued, F_GETFD), -1) << "what was queued was closed on the caller's thread";
    EXPECT_TRUE(isCutShort.exchange(false)) << "the end waited for the flush under way";
    safety.join();
    // Looks for up to 10 s. This has to come before the next file is opened, as that one may get
    // the same number and make it look open.
    for (int look = 0; look < 10'000 && ::fcntl(queued, F_GETFD) != -1; ++look) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(::fcntl(queued, F_GETFD), -1) << "what was queued is still open";

    // The flusher still takes work after a finish that gave up.
    flusher.flushLater(folder.path() / "later", openNew("later"));
    flusher.finish(LONG_ENOUGH);
    log.awaitAllOver();
    const std::vector<FlushLog::Flushed> flushed = log.flushed();
    // The file "held", then "later" and its folder. "held" got no folder flush, because it was not
    // named once the end had given up on it.
    ASSERT_EQ(flushed.size(), 3U);
    EXPECT_EQ(flushed[0].what, "held");
    EXPECT_EQ(flushed[1].what, "later");
    EXPECT_FALSE(fs::exists(folder.path() / "held.flushed"));
    EXPECT_TRUE(fs::exists(folder.path() / "later.flushed"));
}

TEST(Documents, AWriterKilledAtAnyMomentLeavesAWholeFileAndAWholeFlushedOneNoNewerUnderItsSecondName) {
    constexpr int KILLS = 50;
    const TemporaryFolder folder;
    // Makes a file large enough for a kill to fall in the middle of writing it, and lets countIn
    // see whether the end is missing.
    const std::string ballast(32'000, 'x');
    const auto countIn = [&ballast](const std::string& content) -> std::optional<long> {
        // What stands before the ballast is the number: "17" and the ballast make 32002 bytes, so
        // 2 digits. For content shorter than the ballast this wraps around, but the first test
        // below then returns before it is used.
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
        // The child writes until it is killed. It must not return from here, or it would go on
        // with the tests as a second copy of the program.
        if (writer == 0) {
            try {
                Documents documents{folder.path()};
                for (long count = namedBefore + 1;; ++count) {
                    documents.write("a", std::to_string(count) + ballast);
                    // From here on, the second name always stands for a whole file.
                    if (count == namedBefore + 1) {
                        awaitSecondName(documents, "a", std::to_string(count) + ballast);
                        ::close(started[1]);
                    }
                }
            } catch (...) {
                // Leaves without destructors, which would remove the folder that the parent still
                // uses. The parent notices, since this is not an end by a signal.
                _exit(1);
            }
        }
        ::close(started[1]);
        char nothing = 0;
        // Returns 0 once no write end is open any more, that is, when the child has closed its own
        // after its first second name, or has ended. The parent has to close its own copy first,
        // or this would wait for ever.
        EXPECT_EQ(::read(started[0], &nothing, 1), 0);
        ::close(started[0]);
        // From 0 to about 8.5 ms, so that the kills fall at different points of a write and its
        // flush.
        std::this_thread::sleep_for(round * 173us);
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Documents documents{folder.path()};
        const std::optional<long> stored = countIn(documents.read("a").content);
        const std::optional<long> named = countIn(documents.readFlushed("a").content);
        ASSERT_TRUE(stored && named) << round;
        // The child waited for the name of its first store, numbered one above the last, so even
        // an immediate kill leaves a newer name than the round before.
        ASSERT_GT(*named, namedBefore) << round;
        // The second name may lag behind the file but never run ahead of it.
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
        // Five refused turns share one waiting thread; one for each attempt would pile up for as
        // long as the other copy kept its turn.
        EXPECT_EQ(threads(), threadsBefore + 1);
    }
    // The holder's turn ended with the block, so the waiter left behind can now get it for this
    // copy.
    EXPECT_NO_THROW(const Documents::Turn turn(waiting, "a"));
    // The wait left nothing locked behind it.
    Documents another{folder.path(), 20ms};
    EXPECT_NO_THROW(const Documents::Turn turn(another, "a"));
}

TEST(Documents, ATurnWhoseStartFailsHoldsNothing) {
    const TemporaryFolder folder;
    std::ofstream{folder.path() / "a.tmp.abcdef"} << "left by a writer";
    Documents documents{folder.path(), 50ms};
    // The leftover file gives the start of a turn something to tell, and this claim throws at that
    // point, when the turn is already partly begun.
    documents.claim([](std::string_view) -> bool { throw std::runtime_error("The claim cannot be told."); });
    EXPECT_THROW(const Documents::Turn failed(documents, "a"), std::runtime_error);

    Documents another{folder.path(), 50ms};
    // Succeeds only if the failed start has let go of the folder.
    const Documents::Turn turn{another, "a"};
    // Not taken for a turn that the first one still has.
    EXPECT_THROW(const Documents::Turn refused(documents, "a"), Documents::Failure);
}

} // namespace
} // namespace kelbrin
