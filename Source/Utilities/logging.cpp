/*
 * Writes a message as one console line, such as "Priority 2: source: text".
 */
#include "Utilities/logging.h"

#include "Platform/Base/fatalError.h"

#include <fmt/core.h>

namespace kelbrin::vorthane {

void Logging::logMessage(int priority, std::string_view source, std::string_view text) const {
    // Leaves before the priority is checked, so a wrong priority throws only in a debugging build.
    if (!isDebugging_) {
        return;
    }
    if (priority < 1 || priority > 3) {
        throw FatalError("An invalid logging message priority has been set. Valid values are 1, 2 and 3.");
    }
    console_.print(fmt::format("Priority {}: {}: {}", priority, source, text));
}

} // namespace kelbrin::vorthane
