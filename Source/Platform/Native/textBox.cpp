/*
 * Holds UTF-8 text and a caret, which is a byte offset into it on a character's boundary. Typing
 * and deleting go through `replace`, the one place that reports an edit; every change of text,
 * caret or focus ends in `layOut`, which wraps the text anew, scrolls to the caret and redraws all
 * children. Lines are views into `text_`, so they are fetched afresh and not used after it
 * changes.
 */
#include "Platform/Native/textBox.h"

#include "Platform/Base/utf8.h"
#include "Platform/Display/display.h"
#include "Platform/Native/textWrapping.h"
#include "Platform/Time/owner.h"

#include <cmath>

namespace kelbrin {
namespace {

constexpr double PADDING = 6;
constexpr double CARET_WIDTH = 1.5;
constexpr Color CARET_COLOR{0, 90, 255};

// Takes a copy, so that a listener may set another in its own place while it runs.
void notify(Callback listener) {
    if (listener) {
        listener();
    }
}

} // namespace

TextBox::TextBox(Display& display, const Rect& area, double fontSize)
    : Group(display), area_(area), fontSize_(fontSize) {
    clip = area;
}

void TextBox::setText(std::string text) {
    // When an edit is cut back, the caret stays where the player is typing.
    caret_ = text_.empty() ? text.size() : utf8::prefix(text, caret_).size();
    // After the caret, which depends on whether the old text was empty.
    text_ = std::move(text);
    layOut();
}

void TextBox::onEdited(const Owner& owner, Callback callback) {
    onEdited_ = owner.guard(std::move(callback));
}

void TextBox::onSubmitted(const Owner& owner, Callback callback) {
    onSubmitted_ = owner.guard(std::move(callback));
}

void TextBox::type(std::string_view typed) {
    if (utf8::isValid(typed)) {
        replace(caret_, caret_, typed);
    }
}

void TextBox::press(EditKey key) {
    const std::string_view text = text_;
    // Steps go by characters, not bytes: in "aé" with the caret at 3, `before` is 1. At either end
    // of the text the caret's own position comes out, and a deletion there is an empty edit that
    // `replace` ignores.
    const std::size_t before = utf8::withoutLastCharacter(text.substr(0, caret_)).size();
    const std::size_t after =
        caret_ < text.size() ? caret_ + utf8::characters(text.substr(caret_)).front().size() : caret_;
    switch (key) {
    // The edits return because `replace` lays out by itself; just the caret moves reach the end.
    case EditKey::Backspace: return replace(before, caret_, {});
    case EditKey::Delete: return replace(caret_, after, {});
    case EditKey::Submit: return notify(onSubmitted_);
    case EditKey::Left: caret_ = before; break;
    case EditKey::Right: caret_ = after; break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = text.size(); break;
    }
    layOut();
}

void TextBox::setFocused(bool isFocused) {
    isFocused_ = isFocused;
    layOut();
}

void TextBox::moveCaretTo(Point contentPoint) {
    const Rect bounds = contentBounds();
    // From the content to the text's own origin, with the scrolled part added back.
    const Point point = contentPoint - Point{bounds.left + PADDING, bounds.top + PADDING - scroll_};
    const auto all = lines();
    const double row = std::floor(point.y / measure({}).height);
    // A tap above or below the text picks the first or last line. Clamped before the cast, as a
    // negative double has no valid `size_t`.
    std::string_view line = all[static_cast<std::size_t>(std::clamp(row, 0.0, all.size() - 1.0))];
    // Drops characters until the point is past the middle of the last one. With "abc" at 10 a
    // character and x = 17, c goes (middle 25) and b stays (middle 15), so the caret lands after
    // b.
    while (!line.empty() && (measure(line).width + measure(utf8::withoutLastCharacter(line)).width) / 2 > point.x) {
        line = utf8::withoutLastCharacter(line);
    }
    caret_ = offsetOf(line) + line.size();
    layOut();
}

void TextBox::replace(std::size_t from, std::size_t to, std::string_view replacement) {
    if (from == to && replacement.empty()) {
        return;
    }
    text_.replace(from, to - from, replacement);
    caret_ = from + replacement.size();
    layOut();
    // Last, so that the listener finds text, caret and drawing up to date.
    notify(onEdited_);
}

std::vector<std::string_view> TextBox::lines() const {
    return wrapText(display().graphics(), text_, fontSize_, area_.width - 2 * PADDING);
}

Size TextBox::measure(std::string_view text) const {
    return display().graphics().measureText(std::string{text}, fontSize_);
}

void TextBox::layOut() {
    const auto all = lines();
    const double lineHeight = measure({}).height;
    std::size_t caretRow = all.size() - 1;
    // Ends at row 0 at the latest, whose offset is 0. A caret on a wrap belongs to the lower line:
    // with "ab " and "cd", 3 is the start of the second.
    while (offsetOf(all[caretRow]) > caret_) {
        --caretRow;
    }
    const double caretTop = static_cast<double>(caretRow) * lineHeight;
    // Scrolls no further than the caret needs. In a box 52 high with lines of 20, a caret on the
    // third line needs 40 + 20 + 12 - 52 = 20; back on the first, the limit of 0 wins.
    scroll_ = std::min(std::max(scroll_, caretTop + lineHeight + 2 * PADDING - area_.height), caretTop);

    removeChildren();
    addRectangle(area_, TRANSPARENT);
    const Point origin{area_.left + PADDING, area_.top + PADDING - scroll_};
    for (double top = 0; const std::string_view line : all) {
        addText(std::string{line}, {}, fontSize_, BLACK)->place(ReferencePoint::TopLeft, origin + Point{0, top});
        top += lineHeight;
    }
    if (isFocused_) {
        const double caretLeft = measure(all[caretRow].substr(0, caret_ - offsetOf(all[caretRow]))).width;
        addRectangle({origin.x + caretLeft, origin.y + caretTop, CARET_WIDTH, lineHeight}, CARET_COLOR);
    }
}

} // namespace kelbrin
