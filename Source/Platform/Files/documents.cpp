#include "Platform/Files/documents.h"

#include "Platform/Files/documentsFolder.h"
#include "Platform/Files/secondName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <utility>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Step = Documents::Failure::Step;
using documentsFolder::failureOf;

using secondName::TEMPORARY_MARK;
using secondName::TEMPORARY_UNIQUE_LENGTH;
// Far longer than any write takes. Every write happens in a turn, so one that leaves its temporary file older than this
// behind was killed on its way.
constexpr auto LONGEST_WRITE = 10min;
// Temporary files are left only by kills, which are rare.
constexpr auto TIME_BETWEEN_SWEEPS = 1min;

// The reason, if any.
std::optional<int> writeAll(int file, std::string_view content) {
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
    return std::nullopt;
}

// Whether the error says that the file system cannot swap two names, or that the file went meanwhile.
bool cannotExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOENT;
}

// Puts the temporary file in place. ext4 and btrfs write out a file that is renamed over another inside the rename
// itself, which a busy disk holds up for a second or more; swapped with the file that was there instead, it is not.
// The old file then has the temporary name until the flusher removes it, and a kill before then leaves it to the
// sweep. Gives the system's error, if any.
std::optional<int> putInPlace(const std::string& temporary, const fs::path& path, const Documents::Exchange& exchange,
                              Flusher& flusher) {
    struct stat there {};
    if (::lstat(path.c_str(), &there) == 0 && S_ISREG(there.st_mode)) {
        const int error = exchange(temporary, path);
        if (error == 0) {
            flusher.removeLater(temporary);
            return std::nullopt;
        }
        if (!cannotExchange(error)) {
            return error;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return errno;
    }
    return std::nullopt;
}

// That of a second name belongs to the file that it stands for.
std::string_view withoutSecondName(std::string_view name) {
    if (name.ends_with(secondName::ENDING)) {
        name.remove_suffix(secondName::ENDING.size());
    }
    return name;
}

// The name of the file that a temporary one was to become, if it has the form of one.
std::optional<std::string_view> nameBeforeTemporaryMark(std::string_view name) {
    const std::size_t markLength = TEMPORARY_MARK.size() + TEMPORARY_UNIQUE_LENGTH;
    if (name.size() <= markLength || name.substr(name.size() - markLength, TEMPORARY_MARK.size()) != TEMPORARY_MARK) {
        return std::nullopt;
    }
    const std::string_view unique = name.substr(name.size() - TEMPORARY_UNIQUE_LENGTH);
    const bool isMadeUnique =
        std::ranges::all_of(unique, [](unsigned char character) { return std::isalnum(character) != 0; });
    if (!isMadeUnique) {
        return std::nullopt;
    }
    return withoutSecondName(name.substr(0, name.size() - markLength));
}

// Whatever is there, nothing waits on it; nor on a busy disk for the write-out of the file's record, which a read
// that changed the file's access time would. Nobody needs that time of files that change every moment.
int openToRead(const fs::path& path) {
    constexpr int FLAGS = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    const int file = ::open(path.c_str(), FLAGS | O_NOATIME);
    // Only a file's owner may keep its access time.
    return file < 0 && errno == EPERM ? ::open(path.c_str(), FLAGS) : file;
}

// Reads to the end, or as far as the file goes if it shrinks meanwhile. Gives the reason it could not.
std::optional<int> readAll(int file, std::string& content) {
    std::size_t length = 0;
    while (length < content.size()) {
        const ssize_t got = ::read(file, content.data() + length, content.size() - length);
        if (got > 0) {
            length += got;
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    content.resize(length);
    return std::nullopt;
}

} // namespace

Documents::Failure::Failure(Step step, fs::path path, std::string reason)
    : std::runtime_error(path.string() + ": " + reason), step(step), path(std::move(path)), reason(std::move(reason)) {}

int Documents::exchangeOnDisk(const fs::path& one, const fs::path& other) {
    return ::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

void Documents::claim(NameTest isOwnName, NameTest isSetAside) {
    claims_.push_back({std::move(isOwnName), std::move(isSetAside)});
}

bool Documents::isSetAside(std::string_view name) const {
    return std::ranges::any_of(claims_, [&](const Claim& claim) { return claim.isSetAside && claim.isSetAside(name); });
}

void Documents::sweepTemporaryFiles() {
    const auto now = std::chrono::steady_clock::now();
    if (lastSweep_ && now - *lastSweep_ < TIME_BETWEEN_SWEEPS) {
        return;
    }
    lastSweep_ = now;
    const auto isOwnTemporary = [this](std::string_view name) {
        const auto becomes = nameBeforeTemporaryMark(name);
        return becomes && std::ranges::any_of(claims_, [&](const Claim& claim) { return claim.isOwnName(*becomes); });
    };
    // Earlier versions gave copies kept for the player second names too, which nothing else removes.
    const auto isSecondNameOfSetAside = [this](std::string_view name) {
        return name.ends_with(secondName::ENDING) && isSetAside(withoutSecondName(name));
    };
    std::error_code error;
    const auto fileNow = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry{folder_, error}, end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const bool isRegular = entry->symlink_status(error).type() == fs::file_type::regular;
        if (isRegular && isSecondNameOfSetAside(name)) {
            fs::remove(entry->path(), error);
        } else if (isRegular && isOwnTemporary(name)) {
            // One dated in the future may be of any age: the clock may have been set back since.
            const auto time = entry->last_write_time(error);
            if (!error && (time < fileNow - LONGEST_WRITE || time > fileNow)) {
                fs::remove(entry->path(), error);
            }
        }
        error.clear();
    }
}

Documents::File Documents::read(const std::string& name) const {
    const fs::path path = folder_ / name;
    const int file = openToRead(path);
    if (file < 0) {
        const int error = errno;
        struct stat facts {};
        // A link that leads nowhere is something, though not a file.
        const bool isThere = ::lstat(path.c_str(), &facts) == 0;
        if (error == ENOENT && !isThere) {
            return {Status::Missing, {}};
        }
        // A socket, a device that is not there, links that lead nowhere or round in a circle, or a folder closed to
        // the user.
        if (error == ENOENT || error == ENXIO || error == ENODEV || error == ELOOP ||
            (isThere && !S_ISREG(facts.st_mode) && !S_ISLNK(facts.st_mode))) {
            return {Status::NotAFile, {}};
        }
        throw failureOf(Step::Reading, path, error);
    }
    struct stat facts {};
    std::optional<int> error;
    File found{Status::Read, {}};
    if (::fstat(file, &facts) != 0) {
        error = errno;
    } else if (!S_ISREG(facts.st_mode)) {
        found.status = Status::NotAFile;
    } else if (static_cast<std::uintmax_t>(facts.st_size) > LARGEST_FILE_READ) {
        found.status = Status::TooLarge;
    } else {
        found.content.resize(static_cast<std::size_t>(facts.st_size));
        error = readAll(file, found.content);
    }
    ::close(file);
    if (error) {
        throw failureOf(Step::Reading, path, *error);
    }
    return found;
}

std::string Documents::flushedNameOf(const std::string& name) {
    return name + std::string(secondName::ENDING);
}

Documents::File Documents::readFlushed(const std::string& name) const {
    return read(flushedNameOf(name));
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

void Documents::write(const std::string& name, const std::string& content) {
    tellFailedFlushes();
    const fs::path path = folder_ / name;
    documentsFolder::make(path.parent_path());
    // Made new under a name that nothing had: no other writer, link or special file can be there.
    std::string temporary = path.string();
    temporary.append(TEMPORARY_MARK).append(TEMPORARY_UNIQUE_LENGTH, 'X');
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        throw failureOf(Step::Writing, path, errno);
    }
    std::optional<int> error = writeAll(file, content);
    if (!error) {
        error = putInPlace(temporary, path, exchange_, flusher_);
    }
    if (error) {
        ::close(file);
        ::unlink(temporary.c_str());
        throw failureOf(Step::Writing, path, *error);
    }
    flusher_.flushLater(path, file, isSetAside(name) ? Flusher::Naming::None : Flusher::Naming::SecondName);
}

void Documents::rename(const std::string& name, const std::string& newName) {
    std::error_code error;
    fs::rename(folder_ / name, folder_ / newName, error);
    if (error) {
        throw Failure(Step::Writing, folder_ / newName, error.message());
    }
}

void Documents::remove(const std::string& name) {
    const fs::path path = folder_ / name;
    flusher_.drop(path);
    flusher_.whileNoneIsNamed([&] {
        for (const fs::path& each : {path, secondName::of(path)}) {
            if (::unlink(each.c_str()) != 0 && errno != ENOENT) {
                throw failureOf(Step::Writing, each, errno);
            }
        }
    });
}

void Documents::forgetFlushed(const std::string& name) {
    const fs::path second = secondName::of(folder_ / name);
    flusher_.whileNoneIsNamed([&] {
        if (::unlink(second.c_str()) != 0 && errno != ENOENT) {
            throw failureOf(Step::Writing, second, errno);
        }
    });
}

void Documents::tellFailedFlushes() {
    for (const Flusher::Failure& failure : flusher_.takeFailures()) {
        if (console_) {
            console_->print(failure.path.string() + " could not be flushed to the disk: " +
                            documentsFolder::reasonOf(failure.error) + ". A power cut may bring back an older copy.");
        }
    }
}

} // namespace kelbrin
