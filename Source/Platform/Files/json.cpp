#include "Platform/Files/json.h"

#include <nlohmann/json.hpp>

namespace kelbrin {
namespace {

// Copying and encoding a value recurse once a level, so the depth has to be bounded before anyone holds it.
constexpr int MAXIMUM_DEPTH = 64;

bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '"') {
            isInString = !isInString;
        } else if (isInString) {
            index += character == '\\';
        } else if (character == '[' || character == '{') {
            if (++depth > MAXIMUM_DEPTH) {
                return true;
            }
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

nlohmann::json decodeJson(std::string_view text, JsonComments comments) {
    if (isNestedTooDeeply(text)) {
        return nlohmann::json::value_t::discarded;
    }
    return nlohmann::json::parse(text, nullptr, false, comments == JsonComments::Skipped);
}

std::string encodeJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace kelbrin
