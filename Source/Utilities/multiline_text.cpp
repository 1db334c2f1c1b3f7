/*
 * Builds a block of text out of separate one-line Text objects. addParagraph stacks them
 * downwards, letting breakLine cut each to the width and hand back the rest for the next line.
 * Alignment follows once all lines have their final widths, and newMultiLineText then places the
 * finished group.
 */
#include "Utilities/multiline_text.h"

#include "Platform/Base/utf8.h"

#include <sstream>

namespace kelbrin::vorthane::multiline_text {
namespace {

// From the bottom edge of one line to the centre of the next.
constexpr double LINE_DROP = 24;

// Shortens the line until it fits, at a space if there is one, and gives what was cut off.
std::string breakLine(Text& line, double width) {
    const std::string whole = line.text();
    // The width is known only from the displayed text, so characters are dropped one at a time and
    // the line is measured again after each.
    while (line.width() > width) {
        const std::string_view shorter = utf8::withoutLastCharacter(line.text());
        if (shorter.empty()) {
            // Not even one character fits. It stays all the same, or the text would never end.
            break;
        }
        line.setText(std::string(shorter));
    }
    const std::size_t kept = line.text().size();
    // The search includes the position just after the kept part. If "hello" is kept of "hello
    // world", the space at 5 is found and the whole word stays; if "hello wo" is kept, the line
    // goes back to "hello".
    const std::size_t space = whole.rfind(' ', kept);
    if (kept == whole.size() || space == std::string::npos) {
        return whole.substr(kept);
    }
    line.setText(whole.substr(0, space));
    return whole.substr(space + 1);
}

// Runs at least once, so an empty text still yields one line.
void addParagraph(Group& group, std::string text, const Options& options, Lines& lines) {
    do {
        if (text.starts_with(' ')) {
            text.erase(0, 1);
        }
        // A line's y is its centre. After a line at 24 with height 16 the bottom edge is 32, and
        // the next centre is 56. The first line starts from 0.
        const double top = lines.empty() ? 0 : lines.back()->y + lines.back()->height() / 2;
        lines.push_back(group.addText(text, {0, top + LINE_DROP}, options.fontSize, options.color));
        text = options.width ? breakLine(*lines.back(), *options.width) : "";
    } while (!text.empty());
}

// All lines are created centred on x = 0, so centring needs no move. Otherwise each shifts by half
// its difference in width from the first: beside a first line of 100, one of 60 moves by -20, and
// both left edges are at -50.
void alignWithFirst(const Lines& lines, Align align) {
    if (align == Align::center) {
        return;
    }
    for (const Handle<Text>& line : lines) {
        const double overhang = (line->width() - lines.front()->width()) / 2;
        line->x = align == Align::left ? overhang : -overhang;
    }
}

} // namespace

Lines processTextWithNewLine(Group& group, const Options& options) {
    Lines lines;
    std::istringstream text(options.text);
    for (std::string paragraph; std::getline(text, paragraph);) {
        if (!paragraph.empty()) {
            addParagraph(group, paragraph, options, lines);
        }
    }
    alignWithFirst(lines, options.align);
    // Done only after stacking, because addParagraph strips a leading space and would turn " "
    // into an empty line.
    for (const Handle<Text>& line : lines) {
        if (line->text() == "_") {
            line->setText(" ");
        }
    }
    return lines;
}

Lines processTextWithoutNewLine(Group& group, const Options& options) {
    Lines lines;
    addParagraph(group, options.text, options, lines);
    alignWithFirst(lines, options.align);
    return lines;
}

MultiLineText newMultiLineText(Group& parent, const Options& options) {
    const Handle<Group> group = parent.addGroup();
    const bool hasLineBreak = options.text.find('\n') != std::string::npos;
    if (!options.width && !hasLineBreak) {
        const Handle<Text> line = group->addText(options.text, {}, options.fontSize, options.color);
        line->place(ReferencePoint::TopLeft, {options.left, options.top});
        return {group, {line}};
    }
    Lines lines = hasLineBreak ? processTextWithNewLine(*group, options) : processTextWithoutNewLine(*group, options);
    // The group's size exists only once its lines do. Its centre goes half a size right of and
    // below the wanted corner: left 10 and width 200 give x = 110.
    group->place(ReferencePoint::Center, {options.left + group->width() / 2, options.top + group->height() / 2});
    return {group, std::move(lines)};
}

} // namespace kelbrin::vorthane::multiline_text
