#include "Platform/Files/documents.h"
#include "Platform/Files/renameOrder.h"
#include "Support/temporaryFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <thread>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Flushing = Documents::Flushing;

bool isOpen(int handle) {
    return ::fcntl(handle, F_GETFD) != -1;
}

std::ptrdiff_t openHandles() {
    return std::distance(fs::directory_iterator{"/proc/self/fd"}, {});
}

// Handles with names, and a stand-in for the system's flush that notes which it flushed. It can hold the first flush
// until it is let go, or take a while over each.
class FlushLog {
public:
    enum class Pace { Quick, Slow, HoldingTheFirst };

    explicit FlushLog(Pace pace = Pace::Quick) : pace_(pace) {}

    int open(const std::string& name) {
        const int handle = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        names_[handle] = name;
        return handle;
    }

    Flusher::Flush flush() {
        return [this](int handle) {
            std::unique_lock lock{mutex_};
            flushed_.push_back(names_.at(handle));
            if (pace_ == Pace::HoldingTheFirst && flushed_.size() == 1) {
                changed_.notify_all();
                changed_.wait(lock, [this] { return isLetGo_; });
            } else if (pace_ == Pace::Slow) {
                lock.unlock();
                std::this_thread::sleep_for(20ms);
            }
            return 0;
        };
    }

    void awaitTheFirst() {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [this] { return !flushed_.empty(); });
    }

    void letGo() {
        const std::scoped_lock lock{mutex_};
        isLetGo_ = true;
        changed_.notify_all();
    }

    std::vector<std::string> flushed() const {
        const std::scoped_lock lock{mutex_};
        return flushed_;
    }

private:
    Pace pace_;
    // Made before any flush begins, and read only after.
    std::map<int, std::string> names_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> flushed_;
    bool isLetGo_ = false;
};

TEST(Flusher, ABurstToOneFileIsFlushedOnceForTheLatestAndEachFileBeforeItsFolder) {
    FlushLog log{FlushLog::Pace::HoldingTheFirst};
    std::vector<int> files;
    std::vector<int> folders;
    for (int store = 1; store <= 50; ++store) {
        files.push_back(log.open("file " + std::to_string(store)));
        folders.push_back(log.open("folder " + std::to_string(store)));
    }
    Flusher flusher{log.flush()};
    flusher.flushLater("file", files[0]);
    log.awaitTheFirst();
    flusher.flushLater("folder", folders[0]);
    for (std::size_t store = 1; store < files.size(); ++store) {
        flusher.flushLater("file", files[store]);
        flusher.flushLater("folder", folders[store]);
    }
    log.letGo();
    flusher.finish(60s);

    EXPECT_THAT(log.flushed(), testing::ElementsAre("file 1", "file 50", "folder 50"));
    const Flusher::Tally tally = flusher.tally();
    EXPECT_EQ(tally.beside, 3);
    EXPECT_EQ(tally.replaced, 97);
    EXPECT_EQ(tally.pending, 0);
    for (const std::vector<int>* handles : {&files, &folders}) {
        EXPECT_TRUE(std::ranges::none_of(*handles, isOpen));
    }
}

TEST(Flusher, TheEndWaitsForWhatIsQueuedButNoLongerThanItsPatience) {
    FlushLog slowly{FlushLog::Pace::Slow};
    const std::vector<int> all = {slowly.open("a"), slowly.open("b"), slowly.open("c")};
    {
        Flusher flusher{slowly.flush()};
        for (const int handle : all) {
            flusher.flushLater(std::to_string(handle), handle);
        }
    }
    EXPECT_THAT(slowly.flushed(), testing::ElementsAre("a", "b", "c"));

    FlushLog log{FlushLog::Pace::HoldingTheFirst};
    const int held = log.open("held");
    const int queued = log.open("queued");
    const int later = log.open("later");
    Flusher flusher{log.flush()};
    flusher.flushLater("held", held);
    log.awaitTheFirst();
    flusher.flushLater("queued", queued);
    // The flush under way ends only once the end has given up on the one queued.
    std::thread letsGo([&] {
        while (flusher.tally().pending > 1) {
            std::this_thread::sleep_for(1ms);
        }
        log.letGo();
    });
    flusher.finish(10ms);
    letsGo.join();
    EXPECT_THAT(log.flushed(), testing::ElementsAre("held"));
    EXPECT_FALSE(isOpen(queued));

    flusher.flushLater("later", later);
    flusher.finish(60s);
    EXPECT_THAT(log.flushed(), testing::ElementsAre("held", "later"));
}

TEST(Documents, AWriteIsInPlaceWhenItReturnsWhereverItsFlushesAreMadeAndLeavesNoHandleOpen) {
    constexpr int WRITES = 50;
    const TemporaryFolder folder;
    const std::ptrdiff_t handlesBefore = openHandles();
    for (const Flushing flushing : {Flushing::AtOnce, Flushing::Beside, Flushing::Safely}) {
        Documents documents{folder.path()};
        documents.setFlushing(flushing);
        for (int write = 0; write < WRITES; ++write) {
            const std::string content = std::to_string(write) + std::string(write * 100, 'x');
            documents.write("a", content);
            ASSERT_EQ(documents.read("a").content, content);
        }
        // A file and its folder for each write.
        const Flusher::Tally tally = documents.flushTally();
        const int besideOrReplaced = tally.beside + tally.replaced + tally.pending;
        EXPECT_EQ(tally.waitedFor + besideOrReplaced, 2 * WRITES);
        if (flushing == Flushing::AtOnce) {
            EXPECT_EQ(tally.waitedFor, 2 * WRITES);
        } else if (flushing == Flushing::Beside) {
            EXPECT_EQ(tally.waitedFor, 0);
        }
    }
    EXPECT_EQ(openHandles(), handlesBefore);
}

TEST(Documents, AWriterKilledWhileItsFlushesFollowLeavesTheOldOrTheNewFileWhole) {
    constexpr int KILLS = 50;
    const TemporaryFolder folder;
    const std::string ballast(32'000, 'x');
    for (int round = 0; round < KILLS; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            try {
                Documents documents{folder.path()};
                documents.setFlushing(Flushing::Beside);
                for (int count = 0;; ++count) {
                    documents.write("a", std::to_string(count) + ballast);
                    if (count == 0) {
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

        const std::string content = Documents{folder.path()}.read("a").content;
        const std::size_t count = content.size() - ballast.size();
        ASSERT_TRUE(content.size() > ballast.size() && content.ends_with(ballast) &&
                    content.find_first_not_of("0123456789") == count)
            << content.size() << " bytes";
    }
}

TEST(RenameOrder, Ext4KeepsTheDataAheadOnlyWhereItsJournalWaitsForBlocksGivenAsWritten) {
    const struct {
        const char* mount;
        const char* options;
        bool keepsDataAhead;
    } cases[] = {
        {"with the defaults", "rw\ndelalloc\nbarrier\nauto_da_alloc\ndioread_nolock\ndata=ordered\n", false},
        {"without a journal", "rw\ndelalloc\nbarrier\nauto_da_alloc\ndioread_nolock\n", false},
        {"dioread_lock", "rw\ndelalloc\nbarrier\nauto_da_alloc\nnodioread_nolock\ndata=ordered\n", true},
        {"noauto_da_alloc", "rw\ndelalloc\nbarrier\nnoauto_da_alloc\nnodioread_nolock\ndata=ordered\n", false},
        {"nodelalloc", "rw\nnodelalloc\nbarrier\nnoauto_da_alloc\ndioread_nolock\ndata=ordered\n", true},
        {"data=journal", "rw\nnodelalloc\nbarrier\nauto_da_alloc\nnodioread_nolock\ndata=journal\n", true},
        {"data=writeback", "rw\ndelalloc\nbarrier\nauto_da_alloc\nnodioread_nolock\ndata=writeback\n", false},
    };
    for (const auto& [mount, options, keepsDataAhead] : cases) {
        EXPECT_EQ(renameOrder::ext4KeepsDataAheadOfRename(options), keepsDataAhead) << mount;
    }
}

} // namespace
} // namespace kelbrin
