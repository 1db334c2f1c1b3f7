// Reads a damaged stored file by the keys that its owner knows, wherever each stands as a key: its text in quotes, then
// blanks and a colon. The library decodes the value that follows, which counts only if it ends where a member ends, is
// of the kind that its key takes and is one that the game could have written. So whatever the damage, it costs only the
// member that it is in, and leaves no value that the file did not hold.
#pragma once

#include "Persistence/storedLayout.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelbrin::vorthane {

struct KnownKeyReading {
    // A key found more than once, and how often: the first such of the top level, or else of a map inside.
    struct Repeat {
        std::string key;
        int times;
    };
    std::optional<Repeat> repeat;
};

// Fills `content` with what the owner's keys give.
KnownKeyReading readByKnownKeys(std::string_view text, const StoredLayout& layout, nlohmann::json& content);

} // namespace kelbrin::vorthane
