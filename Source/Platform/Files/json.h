#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace kelbrin {

// Far deeper than any file of the game's or the player's, and shallow enough that copying and encoding a value, which
// recurse once a level, stay well within the stack. Every JSON text that the game reads is held to it.
inline constexpr int LARGEST_JSON_DEPTH = 64;
// How a refusal for that is told.
std::string tooDeeplyNestedText();

// For text from outside. Never throws: malformed text and nesting deeper than LARGEST_JSON_DEPTH give a value that
// `is_discarded()`. The decoder bounds the nesting as it reads, so no depth of any text costs more than its length.
nlohmann::json decodeJson(std::string_view text);
// Whether the decoder refuses the text for its nesting, before any other fault.
bool isNestedTooDeeply(std::string_view text);

// Never throws: broken UTF-8 is replaced.
std::string encodeJson(const nlohmann::json& value);

} // namespace kelbrin
