/*
 * Turns SDL events into touches, key presses and typing for the engine. Each press of the mouse or
 * a finger gets a fresh touch id, counted up from 1, and later moves and the lift are sent under
 * that id. Moves are only noted down at first, one entry for each id, and go out together from
 * deliverHeldMotion, which handle also calls before an event whose order matters. Keys go to the
 * text box that has the focus, or else to the key bindings.
 */
#include "Platform/Desktop/windowInput.h"

namespace kelbrin {
namespace {

constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Submit},       {SDLK_KP_ENTER, EditKey::Submit},
};

bool isRealLeftButton(const SDL_MouseButtonEvent& button) {
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

// What changes what the touches and keys mean, and so must come after the moves before it. SDL sends much else between
// two moves, such as a gesture after each move of a finger while two are down.
bool endsHeldMotion(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
    case SDL_WINDOWEVENT:
    case SDL_QUIT: return true;
    default: return false;
    }
}

} // namespace

void WindowInput::handle(const SDL_Event& event, Engine& engine) {
    if (endsHeldMotion(event)) {
        deliverHeldMotion(engine);
    }
    Touches& touches = engine.display.touches();
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger, touches); break;
    case SDL_MOUSEBUTTONDOWN:
        if (isRealLeftButton(event.button)) {
            // If the lift of the last press never arrived, its touch is cancelled before the new
            // one begins. The first press cancels id 0, which no touch is ever given.
            touches.cancel(std::exchange(mouse_, ++lastTouchId_));
            touches.begin(mouse_, toContent(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            hold(mouse_, toContent(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (isRealLeftButton(event.button)) {
            touches.end(mouse_, toContent(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN: handleKeyDown(event.key, engine); break;
    // Released even while a text box has the focus, because the key may have gone down before the
    // box took it.
    case SDL_KEYUP: keyFingers_.release(engine.display, SDL_GetScancodeName(event.key.keysym.scancode)); break;
    case SDL_TEXTINPUT:
        if (const auto box = engine.nativeUi.keyboardFocus()) {
            box->type(event.text.text);
        }
        break;
    default: break;
    }
}

void WindowInput::deliverHeldMotion(Engine& engine) {
    // The list is emptied before the first move goes out, so whatever is held from then on belongs
    // to the next delivery.
    for (const auto& [id, point] : std::exchange(heldMoves_, {})) {
        engine.display.touches().move(id, point);
    }
}

void WindowInput::followKeyboardFocus(const Engine& engine) const {
    const bool isWanted = static_cast<bool>(engine.nativeUi.keyboardFocus());
    // SDL is called only when the wanted state differs from the present one, so this can be called
    // again and again.
    if (isWanted != static_cast<bool>(SDL_IsTextInputActive())) {
        isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& finger, Touches& touches) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const Size size = window_.size();
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 800 wide is 400.
    const Point point = window_.toContent({finger.x * size.width, finger.y * size.height});
    const std::pair key{finger.touchId, finger.fingerId};
    if (finger.type == SDL_FINGERMOTION) {
        // A finger whose press this window never saw is not followed.
        if (const auto found = fingers_.find(key); found != fingers_.end()) {
            hold(found->second, point);
        }
        return;
    }
    // A finger not yet known is entered here with id 0.
    TouchId& id = fingers_[key];
    if (finger.type == SDL_FINGERDOWN) {
        touches.cancel(std::exchange(id, ++lastTouchId_));
        touches.begin(id, point);
    } else {
        touches.end(id, point);
        // The device may use the same finger number again, and motion without a new press must not
        // find the old touch.
        fingers_.erase(key);
    }
}

void WindowInput::handleKeyDown(const SDL_KeyboardEvent& key, Engine& engine) {
    // A focused box gets the repeats of a held key too, so holding Backspace goes on deleting.
    // Characters come separately, as SDL_TEXTINPUT.
    if (const auto box = engine.nativeUi.keyboardFocus()) {
        for (const auto& [code, editKey] : EDIT_KEYS) {
            if (code == key.keysym.sym) {
                box->press(editKey);
            }
        }
    } else if (!key.repeat) {
        keyFingers_.press(engine.display, SDL_GetScancodeName(key.keysym.scancode));
    }
}

void WindowInput::hold(TouchId id, Point point) {
    // If touch 7 moves to (10, 10) and then to (12, 11), its one entry ends at (12, 11) and keeps
    // its place in the order.
    if (const auto held = std::ranges::find(heldMoves_, id, &HeldMove::id); held != heldMoves_.end()) {
        held->point = point;
    } else {
        heldMoves_.push_back({id, point});
    }
}

Point WindowInput::toContent(int x, int y) const {
    return window_.toContent({static_cast<double>(x), static_cast<double>(y)});
}

} // namespace kelbrin
