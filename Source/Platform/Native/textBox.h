#pragma once

#include "Platform/Display/group.h"

namespace kelbrin {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit };

// A multi-line box of editable black text with a caret; NativeUi::addTextBox makes one.
class TextBox : public Group {
public:
    TextBox(Display& display, const Rect& area, double fontSize);

    const std::string& text() const { return text_; }
    // Tells no listener.
    void setText(std::string text);

    // Each heard while `owner` lives.
    void onEdited(const Owner& owner, Callback callback);
    void onSubmitted(const Owner& owner, Callback callback);

    // From the keyboard.
    void type(std::string_view typed);
    void press(EditKey key);

private:
    friend class NativeUi;

    void setFocused(bool isFocused);
    void moveCaretTo(Point contentPoint);
    void replace(std::size_t from, std::size_t to, std::string_view replacement);
    std::vector<std::string_view> lines() const;
    std::size_t offsetOf(std::string_view line) const { return line.data() - text_.data(); }
    Size measure(std::string_view text) const;
    void layOut();

    Rect area_;
    double fontSize_;
    std::string text_;
    std::size_t caret_ = 0;
    double scroll_ = 0;
    bool isFocused_ = false;
    Callback onEdited_;
    Callback onSubmitted_;
};

} // namespace kelbrin
