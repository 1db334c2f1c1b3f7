// Every JSON text that the game reads goes through here, so that the bounds and the words for what is wrong with one
// are the same for all.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelbrin {

// Far deeper than any file of the game's or the player's, and shallow enough that copying and encoding a value, which
// recurse once a level, stay well within the stack. Every JSON text that the game reads is held to it.
inline constexpr int LARGEST_JSON_DEPTH = 64;
// What JSON takes for space between its tokens.
inline constexpr std::string_view JSON_BLANKS = " \t\r\n";

// The first thing that is wrong with a text, as the decoder found it.
struct JsonFault {
    enum class Kind {
        NotJson,
        EndsTooSoon,
        TooDeep,
        // JSON sets numbers no bound, but the decoder holds none beyond the largest double.
        NumberTooLarge,
    };

    Kind kind;
    // The first byte that the decoder could not read, from 0.
    std::size_t at = 0;

    // As a line tells it: "it is not JSON from byte 12 on".
    std::string text() const;
};

// Each key that the decoder meets, in the order of the text, and how many maps and lists hold it: 1 for a key of the
// top level.
using JsonKeys = std::function<void(int depth, std::string_view key)>;

// For text from outside. Never throws: malformed text, a null byte, which the decoder would take for the end, and
// nesting deeper than LARGEST_JSON_DEPTH give a value that `is_discarded()`, and the first fault is told to `fault`.
// No depth of any text costs more than its length.
nlohmann::json decodeJson(std::string_view text, JsonFault* fault = nullptr, const JsonKeys& keys = nullptr);

// What the decoder meets as it reads a text, in the order of the text.
enum class JsonEvent { ObjectStart, ObjectEnd, ListStart, ListEnd, Key, Value };
// Says whether to keep what the decoder has just met: a key and the value it gives, a value, or a whole map or list at
// its end, which the filter may take for itself. `depth` counts the maps and lists that hold it.
using JsonFilter = std::function<bool(int depth, JsonEvent event, nlohmann::json& met)>;

// The same, keeping only what `filter` lets through as it reads, for a text too large to be held whole. Each time a map
// ends, the decoder looks through the map or list that holds it, so the filter is to let through no more than a few
// maps into any one map or list.
nlohmann::json decodeJson(std::string_view text, const JsonFilter& filter, JsonFault* fault = nullptr);

// Where a member of a map, or an element of a list, ends: at a comma, or at the bracket that closes the map or list.
// Blanks and null bytes may come between. Damage that cut a number short leaves the rest of it after the comma or
// bracket that took the place of one of its digits, so a number ends there only where what follows cannot be its rest.
struct JsonEnding {
    char closing;
    // Whether the bracket closes the whole text, so that no comma or bracket of a map around it can follow.
    bool closesTheText = false;
};

// The one value that `text` begins with, if it ends where a member or element would: then it gives where the comma or
// bracket after it stands. A value that runs into anything else, or to the end of the text, may not be what was
// written, and gives none. A number that the decoder says is too large for it reads as the largest that it holds;
// one that it stops in for any other reason, as "3e", gives none.
std::optional<std::size_t> decodeValueBefore(std::string_view text, const JsonEnding& ending, nlohmann::json& value);
// Where the comma or bracket after that value stands, as `decodeValueBefore` would give it, without keeping the value;
// and to `read`, how far the decoder read, whether or not the value ends there.
std::optional<std::size_t> endOfValueBefore(std::string_view text, const JsonEnding& ending,
                                            std::size_t* read = nullptr);

// Never throws: broken UTF-8 is replaced.
std::string encodeJson(const nlohmann::json& value);

} // namespace kelbrin
