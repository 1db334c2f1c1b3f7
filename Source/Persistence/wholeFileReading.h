// Decodes a stored file once, as the library reads it. Of a file grown far too large, only what the owner has a use
// for is kept as it is read, so that the rest never sits in memory.
#pragma once

#include "Persistence/storedLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelbrin::vorthane {

struct WholeFileReading {
    // What is wrong, if the text does not stand whole as one object: "it is not JSON from byte 12 on".
    std::optional<std::string> fault;
    // The owner's top-level keys that the text gives more than once, of which the decoder keeps only the last copy.
    std::vector<std::string> repeatedKeys;
};

// Fills `content` with the object that the text holds, if it stands whole: an empty list counts as an empty object.
WholeFileReading readWholeFile(std::string_view text, const StoredLayout& layout, bool isLarge,
                               nlohmann::json& content);

} // namespace kelbrin::vorthane
