// Covers the whole screen while the player edits a message before it goes out. It never closes itself.
#pragma once

#include "Display/Scenes/Sequences/sequenceContext.h"

namespace kelbrin::vorthane {

class MessageWindow {
public:
    struct Options {
        std::string text;
        // In bytes. It applies from the first edit on, and never splits a character.
        std::optional<std::size_t> maximumLength;
        // Either may destroy the window.
        std::function<void(const std::string& text)> onSend;
        Callback onCancel;
    };

    MessageWindow(const SequenceContext& context, Options options);
    ~MessageWindow();

private:
    void addTextBox(const Rect& area, double fontSize);
    Handle<Group> addButton(std::string label, Callback action);
    void sendIfOnline();
    void send();

    const SequenceContext& context_;
    Options options_;
    Owner owner_;
    Handle<Group> group_;
    Handle<TextBox> textBox_;
};

} // namespace kelbrin::vorthane
