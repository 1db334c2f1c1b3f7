// Reads the JSON object of a stored file, whatever damage, other programs or time have done to it. The decoder reads
// all that stands whole before the first fault; from there on, a scanner finds the next member or element that stands
// whole and hands it back to the decoder, at every level that the fault left open. So one bad byte costs only the
// value that it is in.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelbrin::vorthane {

// What the owner of a file keeps of it. Each rule holds as the file is read, however it has to be read, so that what
// is kept never depends on where the damage is.
struct JsonKeeping {
    // Of a large file, the top-level members that are read at all. Left empty, all.
    std::function<bool(std::string_view key)> isOwnKey;
    // Of a large file, the entries that are kept of the map under a top-level key. Left empty, all.
    std::function<bool(std::string_view key, std::string_view entryKey)> isUsefulEntry;
    // How an element of the list under a top-level key joins it, one at a time, so that a list of any length never
    // sits in memory whole. Left empty, it is appended.
    std::function<void(nlohmann::json& list, nlohmann::json element)> takeIn;
};

struct JsonDamage {
    // The first thing that is wrong, and where: "it is not JSON from byte 12 on".
    std::optional<std::string> fault;
    // Whether a list kept fewer elements than it was given.
    bool hasTakenOut = false;
};

// A large file is one that has grown far beyond what its owner writes: of it, only what the owner has a use for is
// read, and no value below its top level that takes more than LARGEST_VALUE_KEPT bytes.
inline constexpr std::size_t LARGEST_VALUE_KEPT = 64 << 10;

// Fills `content` with the object that the text holds, as far as it can be read and as the keeping keeps it: an
// empty object if none can be.
JsonDamage readJsonObject(std::string_view text, const JsonKeeping& keeping, bool isLarge, nlohmann::json& content);

} // namespace kelbrin::vorthane
