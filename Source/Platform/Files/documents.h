// The folder where the application keeps what it remembers, shared with other copies of it.
#pragma once

#include "Platform/Base/console.h"
#include "Platform/Files/exclusiveLock.h"
#include "Platform/Files/flusher.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelbrin {

// Files are read and written whole, and a write either happens entirely or not at all: whenever the process dies or the
// disk fills, the old or the new file is there. No flush waits for the disk on the caller's thread: beside it, each
// file written is flushed and then given a second name, which stands for the last file of the name that reached the
// disk whole. After a power cut the file under its own name may be one that a store of the last moments left empty or
// full of zeros; its second name then holds the one before. Other processes may share the folder, on this machine or on
// others where a network file system keeps locks for all of them. They take turns by a lock on the folder itself, which
// nothing that is put in the folder can damage, and on a file beside it, which such a file system locks for every
// machine. One that has just had its turn does not take the next while another waits for it.
class Documents {
public:
    // Larger files are not read at all.
    static constexpr std::size_t LARGEST_FILE_READ = 64 << 20;
    // Far longer than another process takes for its turn, which is a few milliseconds. One that keeps the folder
    // longer has stopped.
    static constexpr std::chrono::milliseconds PATIENCE{5000};

    enum class Status { Read, Missing, NotAFile, TooLarge };

    struct File {
        Status status;
        std::string content;
    };

    // Which file an operation failed on, and the system's reason. Every failing operation throws one.
    class Failure : public std::runtime_error {
    public:
        // Whether what was there could not even be read.
        enum class Step { Reading, Writing };

        Failure(Step step, std::filesystem::path path, std::string reason);

        Step step;
        std::filesystem::path path;
        std::string reason;
    };

    // Other processes wait while one lives. The turns of one Documents nest, and the folder is made if it is missing.
    // One that comes to nothing names the file that it was for, and whether it was to read or to write it.
    class Turn {
    public:
        Turn(Documents& documents, const std::string& forName, Failure::Step step = Failure::Step::Writing);
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

    private:
        Documents& documents_;
    };

    // Swaps the files under two paths in one step, or gives the system's error: EINVAL, say, where the file system
    // cannot.
    using Exchange = std::function<int(const std::filesystem::path& one, const std::filesystem::path& other)>;
    static int exchangeOnDisk(const std::filesystem::path& one, const std::filesystem::path& other);

    // Nothing is touched before the first use. A turn waits at most `patience` for another process. A flush that fails
    // is told on `console`, once until a file of the same name is flushed again, at the next turn or write or at the
    // end; without one it is not told. `flush` and `exchange` are the system's, unless a test or a benchmark stands in
    // for them.
    explicit Documents(std::filesystem::path folder, std::chrono::milliseconds patience = PATIENCE);
    Documents(std::filesystem::path folder, Console& console, Flusher::Flush flush = Flusher::flushToDisk,
              Exchange exchange = exchangeOnDisk, std::chrono::milliseconds patience = PATIENCE);
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;
    // Waits a few seconds at most for what is still to reach the disk.
    ~Documents();

    const std::filesystem::path& folder() const { return folder_; }

    // Which names are an owner's, whose temporary files, and those of their second names, are swept once a killed
    // writer has left them: the folder may hold the player's own files too. Of those, the ones that `isSetAside` tells
    // are copies kept for the player, which are written without a second name; the sweep takes any second name that
    // earlier versions gave them.
    using NameTest = std::function<bool(std::string_view name)>;
    void claim(NameTest isOwnName, NameTest isSetAside = {});

    // A special file, or one that is too large, is not opened for long. Throws if what is there cannot be read.
    File read(const std::string& name) const;
    // The second name of a file: "general.json.flushed" for "general.json".
    static std::string flushedNameOf(const std::string& name);
    // The file under the second name, as `read` gives it.
    File readFlushed(const std::string& name) const;
    // Whether anything at all, a folder say, is there under the name.
    bool has(const std::string& name) const;
    // When what is there under the name was last changed, if it is something that a file can be renamed over.
    std::optional<std::filesystem::file_time_type> modificationTime(const std::string& name) const;

    // Goes through a temporary file of its own, so that writers never meet, and nothing found in the folder can block
    // it or lead it elsewhere. The new file is in place when it returns; the flushes that make it outlast a power cut,
    // and its second name, follow, and so does the removal of the file it replaced where the two were swapped.
    void write(const std::string& name, const std::string& content);
    // Replaces whatever file may be under the new name. The second name stays with the old one.
    void rename(const std::string& name, const std::string& newName);
    // Of a file, and its second name: what is not there is passed over. No flush still to come names it again.
    void remove(const std::string& name);
    // Of the second name alone, as where the file itself is gone.
    void forgetFlushed(const std::string& name);

private:
    struct Claim {
        NameTest isOwnName;
        NameTest isSetAside;
    };

    Documents(std::filesystem::path folder, Console* console, Flusher::Flush flush, Exchange exchange,
              std::chrono::milliseconds patience);

    bool isSetAside(std::string_view name) const;

    void beginTurn(const std::string& forName, Failure::Step step);
    void endTurn();
    // What writers that were killed on their way left behind.
    void sweepTemporaryFiles();
    void tellFailedFlushes();

    std::filesystem::path folder_;
    std::chrono::milliseconds patience_;
    Console* console_;
    int turns_ = 0;
    // What is locked, open while a turn lasts: the folder, and the turn's file unless the file system keeps no locks on
    // it or something else is at its name.
    int heldFolder_ = -1;
    int heldFile_ = -1;
    // A turn that gave up on another process leaves its waits to the next.
    ExclusiveLock queueLock_;
    ExclusiveLock folderLock_;
    ExclusiveLock fileLock_;
    Exchange exchange_;
    std::vector<Claim> claims_;
    std::optional<std::chrono::steady_clock::time_point> lastSweep_;
    Flusher flusher_;
};

} // namespace kelbrin
