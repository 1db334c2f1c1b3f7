#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace kelbrin {

// The application's documents folder. Files are read and written whole, and a write either happens entirely or not at
// all: whenever the process dies or the disk fills, the old or the new file is there. Other processes may use the same
// folder; a lock lets them take turns.
class Documents {
public:
    // Larger files count as unreadable, unless a reader says otherwise.
    static constexpr std::size_t MAXIMUM_FILE_SIZE = 32 << 20;

    enum class Status { Read, Missing, Unreadable };

    struct File {
        Status status;
        std::string content;
    };

    // Held by one owner at a time, across processes, from its making to its end.
    class Lock {
    public:
        Lock(Lock&& other) noexcept;
        Lock& operator=(Lock&& other) noexcept;
        ~Lock();

    private:
        friend class Documents;
        explicit Lock(int handle) : handle_(handle) {}

        int handle_;
    };

    // Which file an operation failed on, and the system's reason.
    struct Failure {
        std::filesystem::path path;
        std::string reason;

        std::string text() const { return path.string() + ": " + reason; }
    };

    explicit Documents(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    File read(const std::string& name, std::size_t maximumSize = MAXIMUM_FILE_SIZE) const;
    // Whether anything at all, a folder say, is there under the name.
    bool has(const std::string& name) const;
    // When what is there under the name was last changed, if it is something that a file can be renamed over.
    std::optional<std::filesystem::file_time_type> modificationTime(const std::string& name) const;

    // Goes through a temporary file of its own, so that writers never meet, and nothing found in the folder can block
    // it or lead it elsewhere.
    [[nodiscard]] std::optional<Failure> write(const std::string& name, const std::string& content);
    // Replaces whatever file may be under the new name.
    [[nodiscard]] std::optional<Failure> rename(const std::string& name, const std::string& newName);
    void remove(const std::string& name);

    // The lock that goes with the name, kept in a file of its own beside it. Waits at most `patience` for another
    // holder to let it go.
    std::optional<Lock> lock(const std::string& name, std::chrono::milliseconds patience, Failure& failure);

private:
    std::filesystem::path folder_;
};

} // namespace kelbrin
