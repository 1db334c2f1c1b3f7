#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace kelbrin {

// Far deeper than any file of the game's or the player's, and shallow enough that copying and encoding a value, which
// recurse once a level, stay well within the stack.
inline constexpr int LARGEST_JSON_DEPTH = 64;

// Whether the brackets of `text` nest deeper than LARGEST_JSON_DEPTH. It only counts, so it costs nothing like the
// memory that a decoder spends on every level.
bool isNestedTooDeeply(std::string_view text);

// Comments are not JSON, but a file that someone has edited by hand may hold them.
enum class JsonComments { Refused, Skipped };

// For text from outside. Never throws: malformed text and absurd nesting give a value that `is_discarded()`.
nlohmann::json decodeJson(std::string_view text, JsonComments comments = JsonComments::Refused);

// Never throws: broken UTF-8 is replaced.
std::string encodeJson(const nlohmann::json& value);

} // namespace kelbrin
