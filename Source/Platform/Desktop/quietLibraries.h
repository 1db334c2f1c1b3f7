#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace kelbrin {

// Mutes standard error while it lives, which is for the whole process: only the host's start-up may use it, before the
// game runs anything of its own. The drivers that it probes for complain there line after line, and would bury the one
// line that tells the player what is wrong.
class QuietLibraries {
public:
    QuietLibraries() : standardError_(::dup(STDERR_FILENO)) {
        if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
    ~QuietLibraries() {
        ::dup2(standardError_, STDERR_FILENO);
        ::close(standardError_);
    }

private:
    int standardError_;
};

} // namespace kelbrin
