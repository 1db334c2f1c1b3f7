/*
 * Checks how a window's input merges the motion events of a frame. Moves are held back, a later
 * one replacing an earlier one of the same touch, until the frame ends or an event arrives that
 * must not overtake them. The tests build raw SDL events from screen positions, pass them to the
 * input one by one and read the outcome from a log in which a bar closes each frame.
 */
#include "Platform/Desktop/windowInput.h"
#include "Support/testEngine.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kelbrin {
namespace {

// The driver that shows nothing, which a window refuses unless it is asked for by name.
struct VideoThatShowsNothing {
    VideoThatShowsNothing() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
    ~VideoThatShowsNothing() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

// Feeds a window's input with made-up events, a frame at a time, and logs what reaches a pad that covers the screen:
// the touch, the phase's initial and x, with "|" at the end of each frame.
struct MouseAndFingers : testing::Test, TestEngine {
    // Stands for the mouse wherever a test says who acts; other values are finger ids. The log
    // shows neither, but the touch ids that are handed out in order of pressing.
    static constexpr int MOUSE = 0;
    static constexpr double Y = 240;

    // Has to stay above the window: members are built in this order and destroyed in reverse, so
    // the hint is set before the window opens and reset after it has closed.
    VideoThatShowsNothing video;
    Window window{{.title = "Input", .screen = engine.display.screen()}, false};
    WindowInput input{window, {{"A", "pad", KeyBinding::Gesture::Tap}}};
    std::string log;

    MouseAndFingers() {
        touches().enableMultitouch();
        const auto pad = engine.display.root().addRectangle({0, 0, 320, 480}, {.a = 0});
        pad->name = "pad";
        pad->onTouch(engine.owner, [this](const TouchEvent& event) {
            // Rounded because positions pass through whole window pixels or float fractions on
            // their way here.
            log += fmt::format("{}{}{} ", event.id, "bmec"[static_cast<int>(event.phase)], std::lround(event.point.x));
            return true;
        });
    }

    void press(int who, double x) { send(who, who == MOUSE ? SDL_MOUSEBUTTONDOWN : SDL_FINGERDOWN, x); }
    void move(int who, double x) { send(who, who == MOUSE ? SDL_MOUSEMOTION : SDL_FINGERMOTION, x); }
    void lift(int who, double x) { send(who, who == MOUSE ? SDL_MOUSEBUTTONUP : SDL_FINGERUP, x); }

    void tapKey() {
        SDL_Event event{};
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_A}};
        input.handle(event, engine);
        event.key.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        input.handle(event, engine);
    }

    void sendOther(SDL_EventType type) {
        SDL_Event event{};
        event.type = type;
        // The details filled in here pick events that reach no pad, so the log shows nothing but
        // the moves around them.
        if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
            // A key that works no gun.
            event.key.keysym.scancode = SDL_SCANCODE_Z;
        } else if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
            event.button.button = SDL_BUTTON_RIGHT;
        } else if (type == SDL_WINDOWEVENT) {
            event.window.event = SDL_WINDOWEVENT_EXPOSED;
        }
        input.handle(event, engine);
    }

    void endFrame() {
        // Without this call a move that nothing follows would stay held and be missing from its
        // frame.
        input.deliverHeldMotion(engine);
        log += "| ";
    }

private:
    void send(int who, SDL_EventType type, double x) {
        // SDL reports the mouse in window coordinates but fingers as fractions of the window's
        // size, so one screen position has to be converted in two ways.
        const Point inWindow = window.toWindow({x, Y});
        SDL_Event event{};
        if (who == MOUSE) {
            const auto windowX = static_cast<Sint32>(std::lround(inWindow.x));
            const auto windowY = static_cast<Sint32>(std::lround(inWindow.y));
            if (type == SDL_MOUSEMOTION) {
                event.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = windowX, .y = windowY};
            } else {
                event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = windowX, .y = windowY};
            }
        } else {
            const Size size = window.size();
            event.tfinger = {.type = type,
                             .touchId = 1,
                             .fingerId = who,
                             .x = static_cast<float>(inWindow.x / size.width),
                             .y = static_cast<float>(inWindow.y / size.height)};
        }
        input.handle(event, engine);
    }
};

TEST_F(MouseAndFingers, TheMouseMovesOnceAFrameToWhereItWentLastAndNothingOvertakesTheMove) {
    press(MOUSE, 10);
    move(MOUSE, 20);
    move(MOUSE, 30);
    endFrame();
    for (const double x : {40, 50, 60}) {
        move(MOUSE, x);
    }
    endFrame();
    move(MOUSE, 70);
    // The held move to 70 has to come out before the key's touch, which has the id -1 and lands in
    // the middle of the pad, at 160.
    tapKey();
    move(MOUSE, 80);
    move(MOUSE, 90);
    lift(MOUSE, 100);
    endFrame();
    // A tap within one frame, with and without a move.
    press(MOUSE, 110);
    lift(MOUSE, 110);
    press(MOUSE, 120);
    move(MOUSE, 130);
    lift(MOUSE, 140);
    endFrame();
    // Of 80 and 90 only the later arrives, just before the lift at 100. The lift carries its own
    // position and brings no extra move. Each new press gets a new id, even within one frame.
    EXPECT_EQ(log, "1b10 1m30 | 1m60 | 1m70 -1b160 -1e160 1m90 1e100 | 2b110 2e110 3b120 3m130 3e140 | ");
}

TEST_F(MouseAndFingers, EachTouchMovesOnceAFrameInTheOrderOfItsFirstMoveAndAPressOrLiftSplitsTheFrame) {
    press(1, 10);
    press(MOUSE, 100);
    move(1, 20);
    move(MOUSE, 110);
    move(1, 30);
    move(MOUSE, 120);
    endFrame();
    move(MOUSE, 130);
    move(1, 40);
    // A press delivers the moves held for all touches, not just its own: 130 and 40 come out
    // first, in the order in which the two began to move. After it, holding starts afresh, so the
    // same touches can move again in this frame.
    press(2, 200);
    move(2, 210);
    move(1, 50);
    lift(1, 60);
    move(MOUSE, 140);
    move(MOUSE, 150);
    move(2, 220);
    endFrame();
    lift(2, 230);
    lift(MOUSE, 240);
    endFrame();
    EXPECT_EQ(log, "1b10 2b100 1m30 2m120 | 2m130 1m40 3b200 3m210 1m50 1e60 2m150 3m220 | 3e230 2e240 | ");
}

TEST_F(MouseAndFingers, OnlyWhatChangesWhatTouchesAndKeysMeanComesBetweenTwoMovesOfAFrame) {
    const struct {
        SDL_EventType type;
        const char* name;
        bool splits;
    } cases[] = {
        // Each move of a finger while two are down brings one.
        {SDL_MULTIGESTURE, "multigesture", false},
        {SDL_DOLLARGESTURE, "dollar gesture", false},
        {SDL_MOUSEWHEEL, "mouse wheel", false},
        {SDL_KEYMAPCHANGED, "key map changed", false},
        {SDL_CLIPBOARDUPDATE, "clipboard update", false},
        {SDL_RENDER_TARGETS_RESET, "render targets reset", false},
        {SDL_USEREVENT, "user event", false},
        {SDL_MOUSEBUTTONDOWN, "mouse button down", true},
        {SDL_MOUSEBUTTONUP, "mouse button up", true},
        {SDL_KEYDOWN, "key down", true},
        {SDL_KEYUP, "key up", true},
        {SDL_TEXTEDITING, "text editing", true},
        {SDL_TEXTINPUT, "text input", true},
        {SDL_WINDOWEVENT, "window event", true},
        {SDL_QUIT, "quit", true},
    };
    press(1, 10);
    endFrame();
    // The finger pressed above stays down through all cases. If the event between the moves splits
    // them, both 20 and 30 arrive; otherwise 30 replaces 20. The second event of the same type
    // checks that nothing is delivered twice or lost before the frame ends.
    for (const auto& [type, name, splits] : cases) {
        log.clear();
        move(1, 20);
        sendOther(type);
        move(1, 30);
        sendOther(type);
        endFrame();
        EXPECT_EQ(log, splits ? "1m20 1m30 | " : "1m30 | ") << name;
    }
}

} // namespace
} // namespace kelbrin
