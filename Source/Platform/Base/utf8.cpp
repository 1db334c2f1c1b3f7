/*
 * Splits text in front of every byte that is not a continuation byte, without judging whether the
 * pieces are sound; only `isValid` goes on to decode each piece. `prefix` applies the same byte
 * test backwards from the cut, so it needs no walk from the start.
 */
#include "Platform/Base/utf8.h"

namespace kelbrin::utf8 {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes from the start of `text` up to the next character.
std::string_view firstCharacter(std::string_view text) {
    // The first byte is taken whatever it is, so that even a stray continuation byte moves the
    // callers' loops on. They pass no empty text.
    std::size_t length = 1;
    while (length < text.size() && isContinuation(text[length])) {
        ++length;
    }
    return text.substr(0, length);
}

bool isWellFormed(std::string_view character) {
    struct Form {
        unsigned leadMask;
        unsigned leadBits;
        // Refuses a character spelt in more bytes than it needs: C0 80 decodes to 0, below the
        // 0x80 that two bytes start at.
        char32_t smallest;
    };
    constexpr Form FORMS_BY_LENGTH[] = {
        {0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, 0x10000}};
    if (character.size() > std::size(FORMS_BY_LENGTH)) {
        return false;
    }
    const Form& form = FORMS_BY_LENGTH[character.size() - 1];
    const unsigned lead = static_cast<unsigned char>(character.front());
    char32_t codePoint = lead & ~form.leadMask;
    for (const char byte : character.substr(1)) {
        // Each further byte adds six bits: for C2 B1 the lead leaves 2, and 2 << 6 | 0x31 is 0xB1,
        // the "±".
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return (lead & form.leadMask) == form.leadBits && codePoint >= form.smallest && codePoint <= 0x10FFFF &&
           !isSurrogate;
}

} // namespace

bool isValid(std::string_view text) {
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        if (!isWellFormed(character)) {
            return false;
        }
        text.remove_prefix(character.size());
    }
    return true;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    while (!text.empty()) {
        text.remove_prefix(result.emplace_back(firstCharacter(text)).size());
    }
    return result;
}

std::string_view prefix(std::string_view text, std::size_t maximumBytes) {
    if (text.size() <= maximumBytes) {
        return text;
    }
    // `text[maximumBytes]` is the first byte to be dropped; if it continues a character, the cut
    // would split that character. "a±" cut to 2 bytes steps back to 1 and gives "a".
    while (maximumBytes > 0 && isContinuation(text[maximumBytes])) {
        --maximumBytes;
    }
    return text.substr(0, maximumBytes);
}

std::string_view withoutLastCharacter(std::string_view text) {
    // Taking off one byte is enough, since `prefix` drops the rest of a character cut short. Empty
    // text is kept out because its size less one would wrap around.
    return text.empty() ? text : prefix(text, text.size() - 1);
}

} // namespace kelbrin::utf8
