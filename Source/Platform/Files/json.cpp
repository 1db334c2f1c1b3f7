#include "Platform/Files/json.h"

#include <nlohmann/json.hpp>

namespace kelbrin {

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
            if (++depth > LARGEST_JSON_DEPTH) {
                return true;
            }
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

nlohmann::json decodeJson(std::string_view text, JsonComments comments) {
    // The depth has to be bounded before anyone holds the value.
    if (isNestedTooDeeply(text)) {
        return nlohmann::json::value_t::discarded;
    }
    return nlohmann::json::parse(text, nullptr, false, comments == JsonComments::Skipped);
}

std::string encodeJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace kelbrin
