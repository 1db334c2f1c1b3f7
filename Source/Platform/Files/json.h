#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace kelbrin {

enum class JsonComments { Refused, Skipped };

// For text from outside. Never throws: malformed text and absurd nesting give a value that `is_discarded()`.
nlohmann::json decodeJson(std::string_view text, JsonComments comments = JsonComments::Refused);

// Never throws: broken UTF-8 is replaced.
std::string encodeJson(const nlohmann::json& value);

} // namespace kelbrin
