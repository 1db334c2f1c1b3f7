#include "Platform/Files/documents.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;

bool writeAndFlush(const fs::path& path, std::string_view content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file < 0) {
        return false;
    }
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written > 0) {
            content.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            break;
        }
    }
    const bool isFlushed = content.empty() && ::fsync(file) == 0;
    return ::close(file) == 0 && isFlushed;
}

// Makes a rename outlast a power cut. Should it fail, the old or the new file is still whole.
void flushFolder(const fs::path& folder) {
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

bool replaceFile(const fs::path& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = fs::path{path} += ".tmp";
    if (!writeAndFlush(temporary, content) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    flushFolder(path.parent_path());
    return true;
}

} // namespace

// Its thread starts with the first write and ends, after the last, when the worker is destroyed.
class Documents::Worker {
public:
    void add(const fs::path& path, std::string content) {
        const std::scoped_lock lock{mutex_};
        waiting_[path] = std::move(content);
        if (!thread_.joinable()) {
            thread_ = std::jthread{[this](std::stop_token stop) { work(stop); }};
        }
        changed_.notify_all();
    }

    void flush() {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [this] { return waiting_.empty() && !isWriting_; });
    }

    bool takeFailure() {
        const std::scoped_lock lock{mutex_};
        return std::exchange(hasFailed_, false);
    }

private:
    void work(std::stop_token stop) {
        std::unique_lock lock{mutex_};
        while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
            const auto file = waiting_.extract(waiting_.begin());
            isWriting_ = true;
            lock.unlock();
            const bool isWritten = replaceFile(file.key(), file.mapped());
            lock.lock();
            isWriting_ = false;
            hasFailed_ = hasFailed_ || !isWritten;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<fs::path, std::string> waiting_;
    bool isWriting_ = false;
    bool hasFailed_ = false;
    std::jthread thread_;
};

Documents::Documents(fs::path folder) : folder_(std::move(folder)), worker_(std::make_unique<Worker>()) {}

Documents::~Documents() = default;

Documents::File Documents::read(const std::string& name, std::size_t maximumSize) {
    flush();
    const fs::path path = folder_ / name;
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) {
        return {Status::Missing, {}};
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > maximumSize) {
        return {Status::Unreadable, {}};
    }
    std::string content(size, '\0');
    if (!std::ifstream{path, std::ios::binary}.read(content.data(), static_cast<std::streamsize>(size))) {
        return {Status::Unreadable, {}};
    }
    return {Status::Read, std::move(content)};
}

bool Documents::write(const std::string& name, const std::string& content) {
    flush();
    return replaceFile(folder_ / name, content);
}

void Documents::writeSoon(const std::string& name, std::string content) {
    worker_->add(folder_ / name, std::move(content));
}

void Documents::flush() {
    worker_->flush();
}

bool Documents::takeFailure() {
    return worker_->takeFailure();
}

bool Documents::has(const std::string& name) {
    flush();
    std::error_code error;
    return fs::symlink_status(folder_ / name, error).type() != fs::file_type::not_found;
}

bool Documents::rename(const std::string& name, const std::string& newName) {
    flush();
    std::error_code error;
    fs::rename(folder_ / name, folder_ / newName, error);
    return !error;
}

void Documents::remove(const std::string& name) {
    flush();
    std::error_code error;
    fs::remove(folder_ / name, error);
}

} // namespace kelbrin
