#include "Platform/Files/documents.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How often a lock that another process holds is asked for again: often enough to be let in between two of its changes.
constexpr auto LOCK_RETRY_INTERVAL = 2ms;

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

Documents::Failure failureOf(fs::path path, int error) {
    return {std::move(path), reasonOf(error)};
}

std::optional<Documents::Failure> makeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? std::optional(Documents::Failure{folder, error.message()}) : std::nullopt;
}

// The reason, if any.
std::optional<int> writeAndFlush(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written > 0) {
            content.remove_prefix(written);
        } else if (written == 0) {
            return ENOSPC;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return ::fsync(file) == 0 ? std::nullopt : std::optional(errno);
}

// Makes a rename outlast a power cut. Should it fail, the old or the new file is still whole.
void flushFolder(const fs::path& folder) {
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

std::optional<Documents::Failure> replaceFile(const fs::path& path, std::string_view content) {
    if (auto failure = makeFolder(path.parent_path())) {
        return failure;
    }
    // Made new under a name that nothing had: no other writer, link or special file can be there.
    std::string temporary = path.string() + ".tmp.XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        return failureOf(path, errno);
    }
    std::optional<int> error = writeAndFlush(file, content);
    if (::close(file) != 0 && !error) {
        error = errno;
    }
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error) {
        ::unlink(temporary.c_str());
        return failureOf(path, *error);
    }
    flushFolder(path.parent_path());
    return std::nullopt;
}

} // namespace

Documents::Lock::Lock(Lock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

Documents::Lock& Documents::Lock::operator=(Lock&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
}

// Closing the file lets the lock go.
Documents::Lock::~Lock() {
    if (handle_ >= 0) {
        ::close(handle_);
    }
}

Documents::Documents(fs::path folder) : folder_(std::move(folder)) {}

Documents::File Documents::read(const std::string& name, std::size_t maximumSize) const {
    const fs::path path = folder_ / name;
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) {
        return {Status::Missing, {}};
    }
    // Whatever is there, nothing waits on it: a special file reads as unreadable.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat facts {};
    if (file < 0 || ::fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode) ||
        static_cast<std::uintmax_t>(facts.st_size) > maximumSize) {
        if (file >= 0) {
            ::close(file);
        }
        return {Status::Unreadable, {}};
    }
    std::string content(static_cast<std::size_t>(facts.st_size), '\0');
    std::size_t length = 0;
    while (length < content.size()) {
        const ssize_t got = ::read(file, content.data() + length, content.size() - length);
        if (got > 0) {
            length += got;
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(file);
    if (length != content.size()) {
        return {Status::Unreadable, {}};
    }
    return {Status::Read, std::move(content)};
}

bool Documents::has(const std::string& name) const {
    std::error_code error;
    return fs::symlink_status(folder_ / name, error).type() != fs::file_type::not_found;
}

std::optional<fs::file_time_type> Documents::modificationTime(const std::string& name) const {
    const fs::path path = folder_ / name;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (error || type == fs::file_type::directory) {
        return std::nullopt;
    }
    const fs::file_time_type time = fs::last_write_time(path, error);
    return error ? std::nullopt : std::optional(time);
}

std::optional<Documents::Failure> Documents::write(const std::string& name, const std::string& content) {
    return replaceFile(folder_ / name, content);
}

std::optional<Documents::Failure> Documents::rename(const std::string& name, const std::string& newName) {
    std::error_code error;
    fs::rename(folder_ / name, folder_ / newName, error);
    return error ? std::optional(Failure{folder_ / newName, error.message()}) : std::nullopt;
}

void Documents::remove(const std::string& name) {
    std::error_code error;
    fs::remove(folder_ / name, error);
}

std::optional<Documents::Lock> Documents::lock(const std::string& name, std::chrono::milliseconds patience,
                                               Failure& failure) {
    if (auto folderFailure = makeFolder(folder_)) {
        failure = std::move(*folderFailure);
        return std::nullopt;
    }
    const fs::path path = folder_ / (name + ".lock");
    const int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (handle < 0) {
        failure = failureOf(path, errno);
        return std::nullopt;
    }
    Lock lock{handle};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            failure = failureOf(path, errno);
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            const auto seconds = std::chrono::ceil<std::chrono::seconds>(patience).count();
            failure = {path, "held by another program for longer than " + std::to_string(seconds) + " s"};
            return std::nullopt;
        }
        std::this_thread::sleep_for(LOCK_RETRY_INTERVAL);
    }
    return lock;
}

} // namespace kelbrin
