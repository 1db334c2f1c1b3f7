#pragma once

#include "Platform/Desktop/window.h"
#include "Platform/engine.h"

#include <map>

namespace kelbrin {

// Hands a window's fingers, mouse and keyboard to an engine.
//
// A touch screen reports a touch's movement at most once a frame, and what listens to touches is made for that: a
// slider stores its value at each move. A desktop reports the mouse several times a frame, so the motion of each touch
// is held back and delivered as one move, to where it went last, when the frame's events are done. A press, lift, key,
// text, window event or quit first delivers what is held, so that none overtakes a move that came before it; anything
// else, a gesture say, lets the moves merge across it.
class WindowInput {
public:
    WindowInput(const Window& window, std::vector<KeyBinding> keys) : window_(window), keyFingers_(std::move(keys)) {}

    void handle(const SDL_Event& event, Engine& engine);
    // At the end of a frame's events, and before anything else that acts on the touches, such as suspending.
    void deliverHeldMotion(Engine& engine);
    // Text input is on only while a text box wants it: otherwise an input method would answer keys that are held.
    void followKeyboardFocus(const Engine& engine) const;

private:
    struct HeldMove {
        TouchId id;
        Point point;
    };

    void handleFinger(const SDL_TouchFingerEvent& finger, Touches& touches);
    void handleKeyDown(const SDL_KeyboardEvent& key, Engine& engine);
    void hold(TouchId id, Point point);
    Point toContent(int x, int y) const;

    const Window& window_;
    KeyFingers keyFingers_;
    // Finger numbers are unique only on their own device.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, TouchId> fingers_;
    TouchId mouse_ = 0;
    TouchId lastTouchId_ = 0;
    // In the order of each touch's first move since the last delivery.
    std::vector<HeldMove> heldMoves_;
};

} // namespace kelbrin
