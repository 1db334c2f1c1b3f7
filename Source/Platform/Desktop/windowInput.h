#pragma once

#include "Platform/Desktop/window.h"
#include "Platform/engine.h"

#include <map>

namespace kelbrin {

// Hands a window's fingers, mouse and keyboard to an engine.
class WindowInput {
public:
    WindowInput(const Window& window, std::vector<KeyBinding> keys) : window_(window), keyFingers_(std::move(keys)) {}

    void handle(const SDL_Event& event, Engine& engine);
    // Text input is on only while a text box wants it: otherwise an input method would answer keys that are held.
    void followKeyboardFocus(const Engine& engine) const;

private:
    void handleFinger(const SDL_TouchFingerEvent& finger, Touches& touches);
    void handleKeyDown(const SDL_KeyboardEvent& key, Engine& engine);
    Point toContent(int x, int y) const;

    const Window& window_;
    KeyFingers keyFingers_;
    // Finger numbers are unique only on their own device.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, TouchId> fingers_;
    TouchId mouse_ = 0;
    TouchId lastTouchId_ = 0;
};

} // namespace kelbrin
