#include "Platform/Files/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kelbrin {
namespace {

using Json = nlohmann::json;

// Only counts the levels, and stops the decoder at the first one too many.
struct DepthCount : nlohmann::json_sax<Json> {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool open() {
        isTooDeep = ++depth > LARGEST_JSON_DEPTH;
        return !isTooDeep;
    }
    bool close() {
        --depth;
        return true;
    }

    int depth = 0;
    bool isTooDeep = false;
};

} // namespace

std::string tooDeeplyNestedText() {
    return fmt::format("it nests deeper than {} levels", LARGEST_JSON_DEPTH);
}

Json decodeJson(std::string_view text) {
    bool isTooDeep = false;
    // The decoder itself reads any depth without recursing; only the value that it builds must not be too deep.
    const Json::parser_callback_t boundDepth = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        isTooDeep = isTooDeep || (opens && depth >= LARGEST_JSON_DEPTH);
        return !isTooDeep;
    };
    Json value = Json::parse(text, boundDepth, false);
    return isTooDeep ? Json(Json::value_t::discarded) : value;
}

bool isNestedTooDeeply(std::string_view text) {
    DepthCount count;
    Json::sax_parse(text, &count);
    return count.isTooDeep;
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace kelbrin
