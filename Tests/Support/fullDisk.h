// Makes every write past the first byte of a file fail while it lives, as a full disk would. Unlike permissions, it
// stops a test that runs as root.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace kelbrin {

class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // A write beyond the limit then fails with an error, rather than ending the process.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{1, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit before_{};
    sighandler_t previousHandler_{};
};

} // namespace kelbrin
