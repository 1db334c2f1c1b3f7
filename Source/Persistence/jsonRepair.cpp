/*
 * Copies JSON text token by token, swapping those that the decoder would refuse. Each turn takes
 * one token off the front, counts its bracket, then drops, replaces or copies it. Bytes outside
 * texts and numbers go through singly.
 */
#include "Persistence/jsonRepair.h"

#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {
namespace {

bool startsNumber(char character) {
    return character == '-' || ('0' <= character && character <= '9');
}

// A whole text, a whole number, or else one character.
std::string_view firstToken(std::string_view json) {
    if (json.front() == '"') {
        std::size_t end = 1;
        while (end < json.size() && json[end] != '"') {
            // A backslash takes the next byte with it, so an escaped quote does not end the text.
            end += json[end] == '\\' ? 2 : 1;
        }
        return json.substr(0, end + 1);
    }
    return json.substr(0, startsNumber(json.front()) ? json.find_first_not_of("0123456789+-.eE") : 1);
}

bool startsWithColon(std::string_view json) {
    const std::size_t next = json.find_first_not_of(" \t\r\n");
    return next != std::string_view::npos && json[next] == ':';
}

bool isUndecodableValue(std::string_view token) {
    return (token.front() == '"' || startsNumber(token.front())) && !nlohmann::json::accept(token);
}

} // namespace

std::string withoutUndecodableValues(std::string_view json) {
    std::string repaired;
    int depth = 0;
    while (!json.empty()) {
        const std::string_view token = firstToken(json);
        json.remove_prefix(token.size());

        depth += token == "[" || token == "{";
        const bool isTooDeep = depth > DEEPEST_NESTING_KEPT;
        // Lowered only after the check, so the bracket that closes level 17 is dropped too, and
        // one null stands for the whole nest.
        depth -= token == "]" || token == "}";

        if (isTooDeep) {
            const bool closesTheNesting = depth == DEEPEST_NESTING_KEPT;
            repaired += closesTheNesting ? "null" : "";
        } else if (isUndecodableValue(token)) {
            // JSON allows no null as a key, so a key gets a text.
            repaired += startsWithColon(json) ? "\"?\"" : "null";
        } else {
            repaired += token;
        }
    }
    return repaired;
}

} // namespace kelbrin::vorthane
