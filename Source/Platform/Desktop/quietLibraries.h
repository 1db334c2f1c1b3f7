#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace kelbrin {

// Mutes standard error while it lives. Drivers and decoders that probe for something complain there line after line,
// and would bury the one line that tells the player what is wrong.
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
