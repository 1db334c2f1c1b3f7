#include "Platform/Files/secondName.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

namespace kelbrin::secondName {
namespace {

namespace fs = std::filesystem;

// Enough for names that another copy of the game may be making at the same moment.
constexpr int LINK_ATTEMPTS = 20;
constexpr std::string_view UNIQUE_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t COPY_BLOCK = 64 << 10;

std::string temporaryNameOf(const fs::path& second) {
    std::array<unsigned char, TEMPORARY_UNIQUE_LENGTH> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        random.fill(static_cast<unsigned char>(::getpid()));
    }
    std::string name = second.string();
    name.append(TEMPORARY_MARK);
    for (const unsigned char byte : random) {
        name += UNIQUE_CHARACTERS[byte % UNIQUE_CHARACTERS.size()];
    }
    return name;
}

// Whether the error says that the file system makes no links, or that the system cannot reach the file by its handle.
bool makesNoLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK || error == EXDEV ||
           error == ENOENT;
}

// A new name for the file itself, under the temporary name given. Gives the system's error, if any.
int link(int handle, const fs::path& second, std::string& temporary) {
    const std::string ownPath = "/proc/self/fd/" + std::to_string(handle);
    for (int attempt = 0; attempt < LINK_ATTEMPTS; ++attempt) {
        temporary = temporaryNameOf(second);
        if (::linkat(AT_FDCWD, ownPath.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

int copyAll(int from, int to) {
    std::string block(COPY_BLOCK, '\0');
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(from, block.data(), block.size(), offset);
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        offset += got;
        for (std::string_view left{block.data(), static_cast<std::size_t>(got)}; !left.empty();) {
            const ssize_t written = ::write(to, left.data(), left.size());
            if (written < 0 && errno != EINTR) {
                return errno;
            }
            left.remove_prefix(written > 0 ? written : 0);
        }
    }
}

// A flushed copy of the file, under a temporary name of its own. Gives the system's error, if any.
int copy(int handle, const fs::path& second, const Flusher::Flush& flush, std::string& temporary) {
    temporary = second.string();
    temporary.append(TEMPORARY_MARK).append(TEMPORARY_UNIQUE_LENGTH, 'X');
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        return errno;
    }
    int error = copyAll(handle, file);
    if (error == 0) {
        error = flush(file);
    }
    if (::close(file) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
    }
    return error;
}

} // namespace

fs::path of(const fs::path& path) {
    fs::path second = path;
    second += ENDING;
    return second;
}

Outcome give(const fs::path& path, int handle, const Flusher::Flush& flush, std::mutex& naming,
             const std::function<bool(const struct stat& there)>& mayName) {
    const fs::path second = of(path);
    std::string temporary;
    int error = link(handle, second, temporary);
    // A file that a newer one replaced has no name left to link from, but its handle still holds what was flushed.
    if (makesNoLinks(error)) {
        error = copy(handle, second, flush, temporary);
    }
    if (error != 0) {
        return {error};
    }
    const std::scoped_lock lock{naming};
    struct stat there {};
    if (::lstat(path.c_str(), &there) != 0 || !mayName(there)) {
        ::unlink(temporary.c_str());
        return {};
    }
    if (::rename(temporary.c_str(), second.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        return {error};
    }
    return {0, true};
}

} // namespace kelbrin::secondName
