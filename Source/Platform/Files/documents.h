#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kelbrin {

// The application's documents folder. Files are read and written whole, and a write either happens entirely or not at
// all: whenever the process dies or the disk fills, the old or the new file is there.
class Documents {
public:
    // Larger files count as unreadable, unless a reader says otherwise.
    static constexpr std::size_t MAXIMUM_FILE_SIZE = 32 << 20;

    enum class Status { Read, Missing, Unreadable };

    struct File {
        Status status;
        std::string content;
    };

    explicit Documents(std::filesystem::path folder);
    ~Documents();

    const std::filesystem::path& folder() const { return folder_; }

    File read(const std::string& name, std::size_t maximumSize = MAXIMUM_FILE_SIZE);
    // Whether anything at all, a folder say, is there under the name.
    bool has(const std::string& name);
    [[nodiscard]] bool write(const std::string& name, const std::string& content);
    // For values that change many times a second: returns at once and writes on a worker thread, skipping contents that
    // a newer one has overtaken. Every other operation, and destruction, waits for it first.
    void writeSoon(const std::string& name, std::string content);
    // Waits for `writeSoon`.
    void flush();
    // Whether a `writeSoon` has failed since the last time this was asked. Does not wait.
    bool takeFailure();

    bool rename(const std::string& name, const std::string& newName);
    void remove(const std::string& name);

private:
    class Worker;

    std::filesystem::path folder_;
    std::unique_ptr<Worker> worker_;
};

} // namespace kelbrin
