#include "Platform/Files/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace kelbrin {
namespace {

using Json = nlohmann::json;

// The decoder's error for a number beyond the largest that it holds.
constexpr int NUMBER_TOO_LARGE = 406;
constexpr std::string_view BLANKS = JSON_BLANKS;
// What may stand between the end of a value and what follows it, where a cut or a power cut may have left zeros.
constexpr std::string_view BLANKS_OR_ZEROS{" \t\r\n\0", 5};
// What a number is written with, and the commas and brackets that may end one.
constexpr std::string_view DIGITS_OF_A_NUMBER = "0123456789.eE+-";
constexpr std::string_view ENDS_OF_A_MEMBER = ",}]";

// Reads without keeping anything, to find where a text stops being JSON, and tells the keys that it meets. Refuses to
// go deeper than the bound.
struct FaultFinder : nlohmann::json_sax<Json> {
    explicit FaultFinder(const JsonKeys* keys = nullptr) : keys(keys) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return ++depth <= LARGEST_JSON_DEPTH; }
    bool key(string_t& key) override {
        if (keys && *keys) {
            (*keys)(depth, key);
        }
        return true;
    }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return ++depth <= LARGEST_JSON_DEPTH; }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& exception) override {
        readBeforeError = position;
        isNumberTooLarge = exception.id == NUMBER_TOO_LARGE;
        return false;
    }

    // Left out, none is told.
    const JsonKeys* keys;
    int depth = 0;
    // How many bytes the decoder had read when it stopped, counting the one that it could not take.
    std::optional<std::size_t> readBeforeError;
    bool isNumberTooLarge = false;
};

// What is wrong with the text, if anything is.
std::optional<JsonFault> faultIn(std::string_view text, const JsonKeys* keys = nullptr) {
    FaultFinder finder{keys};
    if (Json::sax_parse(text, &finder)) {
        return std::nullopt;
    }
    if (!finder.readBeforeError) {
        return JsonFault{JsonFault::Kind::TooDeep};
    }
    const std::size_t read = *finder.readBeforeError;
    if (finder.isNumberTooLarge) {
        return JsonFault{JsonFault::Kind::NumberTooLarge, read - 1};
    }
    if (read > text.size()) {
        return JsonFault{JsonFault::Kind::EndsTooSoon, text.size()};
    }
    return JsonFault{JsonFault::Kind::NotJson, read - 1};
}

// What follows a null byte is still part of the text.
Json decoded(Json value, std::optional<JsonFault> found, std::size_t nullByte, JsonFault* fault) {
    if (nullByte != std::string_view::npos && (!found || found->kind == JsonFault::Kind::EndsTooSoon)) {
        found = JsonFault{JsonFault::Kind::NotJson, nullByte};
    }
    if (!found) {
        return value;
    }
    if (fault) {
        *fault = *found;
    }
    return Json(Json::value_t::discarded);
}

JsonEvent eventOf(Json::parse_event_t event) {
    switch (event) {
    case Json::parse_event_t::object_start: return JsonEvent::ObjectStart;
    case Json::parse_event_t::object_end: return JsonEvent::ObjectEnd;
    case Json::parse_event_t::array_start: return JsonEvent::ListStart;
    case Json::parse_event_t::array_end: return JsonEvent::ListEnd;
    case Json::parse_event_t::key: return JsonEvent::Key;
    case Json::parse_event_t::value: break;
    }
    return JsonEvent::Value;
}

// Whether what follows the comma or bracket at `at` may be the rest of a number that damage cut short there, by putting
// the comma or bracket in the place of one of its digits: its other digits, up to the comma or bracket that ended it.
// A bracket that closes a map inside the text is followed by the comma or bracket of the map around it in any case.
bool mayBeRestOfANumber(std::string_view text, std::size_t at, bool isInside) {
    const std::size_t next = text.find_first_not_of(BLANKS_OR_ZEROS, at + 1);
    if (next == std::string_view::npos) {
        return false;
    }
    if (!isInside && ENDS_OF_A_MEMBER.find(text[next]) != std::string_view::npos) {
        return true;
    }
    const std::size_t after = text.find_first_not_of(DIGITS_OF_A_NUMBER, next);
    return after != next &&
           (after == std::string_view::npos || ENDS_OF_A_MEMBER.find(text[after]) != std::string_view::npos);
}

// Whether a value that is followed by the byte at `at` ends where a member or element would.
bool endsAt(std::string_view text, std::size_t at, const JsonEnding& ending, bool isNumber) {
    if (at >= text.size() || (text[at] != ',' && text[at] != ending.closing)) {
        return false;
    }
    return !isNumber || !mayBeRestOfANumber(text, at, text[at] != ',' && !ending.closesTheText);
}

bool isNumberAt(std::string_view text, std::size_t at) {
    return at < text.size() && (text[at] == '-' || ('0' <= text[at] && text[at] <= '9'));
}

// Where the value that a text begins with ends, as `endOfValueBefore` gives it, how far the decoder read, and whether
// it stopped at a number too large for it.
struct ValueEnd {
    std::optional<std::size_t> end;
    std::size_t read;
    bool isNumberTooLarge;
};

ValueEnd valueEndIn(std::string_view text, const JsonEnding& ending) {
    // The decoder is to read the value whole and stop at what follows it, which is where the value ends.
    FaultFinder finder;
    Json::sax_parse(text, &finder);
    ValueEnd found{std::nullopt, std::min(finder.readBeforeError.value_or(text.size()), text.size()),
                   finder.isNumberTooLarge};
    if (!finder.readBeforeError) {
        return found;
    }
    const std::size_t readBeforeError = *finder.readBeforeError;
    // Of a number too large for it, the decoder stops just past the number, before whatever follows it.
    const std::size_t end = finder.isNumberTooLarge
                                ? std::min(text.find_first_not_of(BLANKS, readBeforeError), text.size())
                                : readBeforeError - 1;
    const bool isNumber = isNumberAt(text, text.find_first_not_of(BLANKS));
    if (end > 0 && endsAt(text, end, ending, isNumber)) {
        found.end = end;
    }
    return found;
}

} // namespace

std::string JsonFault::text() const {
    switch (kind) {
    case Kind::NotJson: return fmt::format("it is not JSON from byte {} on", at + 1);
    case Kind::EndsTooSoon: return fmt::format("it ends too soon, after byte {}", at);
    case Kind::TooDeep: return fmt::format("it nests deeper than {} levels", LARGEST_JSON_DEPTH);
    case Kind::NumberTooLarge: return fmt::format("it holds a number too large to be read at byte {}", at + 1);
    }
    return {};
}

Json decodeJson(std::string_view text, JsonFault* fault, const JsonKeys& keys) {
    const std::size_t nullByte = text.find('\0');
    const std::string_view readable = text.substr(0, nullByte);
    // Looked through first, for the decoder itself reads any depth without recursing, but the value that it builds must
    // not be too deep.
    std::optional<JsonFault> found = faultIn(readable, &keys);
    return decoded(found ? Json() : Json::parse(readable, nullptr, false), found, nullByte, fault);
}

Json decodeJson(std::string_view text, const JsonFilter& filter, JsonFault* fault) {
    const std::size_t nullByte = text.find('\0');
    const std::string_view readable = text.substr(0, nullByte);
    bool isTooDeep = false;
    const Json::parser_callback_t bounded = [&](int depth, Json::parse_event_t event, Json& met) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        isTooDeep = isTooDeep || (opens && depth >= LARGEST_JSON_DEPTH);
        return !isTooDeep && filter(depth, eventOf(event), met);
    };
    Json value = Json::parse(readable, bounded, false);
    std::optional<JsonFault> found;
    if (isTooDeep) {
        found = JsonFault{JsonFault::Kind::TooDeep};
    } else if (value.is_discarded()) {
        found = faultIn(readable).value_or(JsonFault{JsonFault::Kind::NotJson});
    }
    return decoded(std::move(value), found, nullByte, fault);
}

std::optional<std::size_t> endOfValueBefore(std::string_view text, const JsonEnding& ending, std::size_t* read) {
    const ValueEnd found = valueEndIn(text, ending);
    if (read) {
        *read = found.read;
    }
    return found.end;
}

std::optional<std::size_t> decodeValueBefore(std::string_view text, const JsonEnding& ending, Json& value) {
    const ValueEnd found = valueEndIn(text, ending);
    if (!found.end) {
        return std::nullopt;
    }
    // The decoder has just read it whole, within the bound on the depth.
    const std::string_view written = text.substr(0, *found.end);
    value = Json::parse(written, nullptr, false);
    if (!value.is_discarded()) {
        return found.end;
    }
    // Only a number that the decoder itself cannot hold reads as the largest that it holds. Anything else that it
    // stops in, as "3e", "3." or "3t" where damage took the place of a digit, may not be what was written. Of a list
    // say, the largest number says nothing.
    const std::size_t first = written.find_first_not_of(BLANKS);
    if (!found.isNumberTooLarge || !isNumberAt(written, first)) {
        return std::nullopt;
    }
    value = written[first] == '-' ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return found.end;
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace kelbrin
