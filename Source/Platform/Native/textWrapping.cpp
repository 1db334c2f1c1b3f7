/*
 * Cuts the text line by line from the front: `firstLine` finds how much of a paragraph fits, and
 * `wrapText` takes that off and goes on with the rest.
 */
#include "Platform/Native/textWrapping.h"

#include "Platform/Base/utf8.h"

namespace kelbrin {
namespace {

// At least one character, so that wrapping always ends.
std::string_view firstLine(Graphics& graphics, std::string_view paragraph, double fontSize, double width) {
    std::string line;
    for (const std::string& character : utf8::characters(paragraph)) {
        // A space may hang over the edge. With room for five equal characters, "to be or" gives
        // "to be " and "or".
        const bool fits = character == " " || graphics.measureText(line + character, fontSize).width <= width;
        if (!fits && !line.empty()) {
            const std::size_t space = line.rfind(' ');
            return paragraph.substr(0, space == std::string::npos ? line.size() : space + 1);
        }
        line += character;
    }
    return paragraph;
}

} // namespace

std::vector<std::string_view> wrapText(Graphics& graphics, std::string_view text, double fontSize, double width) {
    std::vector<std::string_view> lines;
    while (true) {
        text.remove_prefix(
            lines.emplace_back(firstLine(graphics, text.substr(0, text.find('\n')), fontSize, width)).size());
        if (text.empty()) {
            return lines;
        }
        // Dropped only after the check for the end, so "a\n" gives "a" and an empty line, where a
        // caret can stand.
        if (text.front() == '\n') {
            text.remove_prefix(1);
        }
    }
}

} // namespace kelbrin
