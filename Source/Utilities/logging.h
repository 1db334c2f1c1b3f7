// The console logger of a debugging build. In any other it does nothing.
#pragma once

#include "Platform/Base/console.h"
#include "Specifications/globals.h"

#include <string_view>

namespace kelbrin::vorthane {

class Logging {
public:
    Logging(Console& console, const BuildFlags& flags) : console_(console), isDebugging_(flags.DEBUGGING) {}

    // Throws FatalError for a priority other than 1, 2 and 3.
    void logMessage(int priority, std::string_view source, std::string_view text) const;

private:
    Console& console_;
    bool isDebugging_;
};

} // namespace kelbrin::vorthane
