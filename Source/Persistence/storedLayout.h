// What the owner of a stored file knows of it: the keys that it keeps at the top level and inside the maps there, the
// kind of value that each takes, and how two copies of one join. A damaged file is read by these keys alone, and of a
// file grown far too large only they are kept.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace kelbrin::vorthane {

struct StoredLayout {
    enum class Kind { Number, Text, Truth, Map, List };
    // Of a key found more than once: counts, star scores and credits only ever rise, and maps and lists take in what
    // every copy holds.
    enum class Twice { KeepLast, KeepLargest, Join };

    struct Value {
        Kind kind;
        Twice twice = Twice::KeepLast;
        // Whether the game could have written it, of a value of its kind. What a damaged file holds beyond that is
        // damage too. Left out, any value of the kind could be.
        bool (*couldBeWritten)(const nlohmann::json& value) = nullptr;
    };

    // The owner's texts are a few characters long. One far longer is of no use, and would keep a file large.
    static constexpr std::size_t LONGEST_TEXT_KEPT = 64 << 10;

    // What a key of the top level takes, if the owner knows it.
    std::function<std::optional<Value>(std::string_view key)> top;
    // What a key of the map under a top-level key takes, if the owner knows it. Left empty, none is known.
    std::function<std::optional<Value>(std::string_view topKey, std::string_view key)> member;
    // How a map, read whole, joins the list under a top-level key, one at a time, so that a list of any length never
    // sits in memory whole. Left empty, it is appended.
    std::function<void(std::string_view topKey, nlohmann::json& list, nlohmann::json element)> takeIn;

    std::optional<Value> memberOf(std::string_view topKey, std::string_view key) const {
        return member ? member(topKey, key) : std::nullopt;
    }
    void takeInto(std::string_view topKey, nlohmann::json& list, nlohmann::json element) const;
    // Whether the value is of the kind, and of a size that the owner keeps.
    static bool fits(const nlohmann::json& value, Kind kind);
    // The same, and whether the game could have written it, as a damaged file is read.
    static bool fitsWhatIsWritten(const nlohmann::json& value, Value kept);
};

} // namespace kelbrin::vorthane
