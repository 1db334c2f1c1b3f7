// Damage of a stored file one byte at a time, and where each member of the file stands, found from its text as written.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kelbrin::vorthane::byteSweep {

// Brackets, quotes, commas and colons; a digit and a letter that no word of JSON's holds; the bytes that numbers and
// the words true, false and null are made of; a blank, a null byte and one that is never UTF-8.
inline constexpr std::string_view DAMAGING_BYTES{"[]{}\",:7xeE.-+tfn \0\xff", 20};

// Where something stands in a file, from its first byte to its last.
using Bytes = std::pair<std::size_t, std::size_t>;

inline bool holds(Bytes bytes, std::size_t at) {
    return bytes.first <= at && at <= bytes.second;
}

inline bool isDigit(char byte) {
    return '0' <= byte && byte <= '9';
}

// One byte of a file turned into another.
struct Damage {
    std::string text;
    std::size_t at;
    char was;
    char with;
    // Whether the library decodes the damaged text whole: then no reader can tell it from a file that was written so.
    bool decodesWhole;

    // Nor can any reader tell from one that was written a number whose digit, or point, has turned into a digit.
    bool isDigitForDigit() const { return (isDigit(was) || was == '.') && isDigit(with); }
};

inline Damage damaged(const std::string& whole, std::size_t at, char with) {
    std::string text = whole;
    text[at] = with;
    const bool decodesWhole = nlohmann::json::accept(text);
    return {std::move(text), at, whole[at], with, decodesWhole};
}

// The member whose key's opening quote stands at `keyAt` in a file written by the test, whose texts hold no brackets or
// escapes: from that quote to the comma or bracket after its value.
inline Bytes memberAt(std::string_view text, std::size_t keyAt) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t colon = text.find(':', text.find('"', keyAt + 1));
    std::size_t at = text.find_first_not_of(BLANKS, colon + 1);
    if (text[at] == '"') {
        at = text.find('"', at + 1) + 1;
    } else if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        do {
            depth += text[at] == '{' || text[at] == '[' ? 1 : text[at] == '}' || text[at] == ']' ? -1 : 0;
            ++at;
        } while (depth > 0);
    } else {
        at = text.find_first_of(",}] \t\r\n", at);
    }
    const std::size_t end = text.find_first_not_of(BLANKS, at);
    if (end == std::string_view::npos || std::string_view(",}]").find(text[end]) == std::string_view::npos) {
        throw std::logic_error("the test's file is not as it was meant to be written");
    }
    return {keyAt, end};
}

// The key's opening quote, from `from` on.
inline std::size_t keyAt(std::string_view text, const std::string& key, std::size_t from = 0) {
    return text.find('"' + key + '"', from);
}

// Each byte of `whole` in turn, turned into each of the damaging bytes that it is not.
template <typename Visit>
void damageEachByte(const std::string& whole, Visit visit) {
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const char with : DAMAGING_BYTES) {
            if (whole[at] != with) {
                visit(damaged(whole, at, with));
            }
        }
    }
}

} // namespace kelbrin::vorthane::byteSweep
