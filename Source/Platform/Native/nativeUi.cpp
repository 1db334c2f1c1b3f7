/*
 * Keeps a queue of alerts of which the front one is drawn, a spinner veil, an address panel and
 * the text box that has the keyboard. `showAlert` draws at once when no alert is up, and a tapped
 * button comes back through `answerAlert`, which brings up the next one. The drawing itself is
 * left to `panels`.
 */
#include "Platform/Native/nativeUi.h"

#include "Platform/Native/panels.h"

namespace kelbrin {
namespace {

constexpr Millis SPINNER_STEP = 80ms;

} // namespace

NativeUi::NativeUi(Display& display, Owner& parent) : display_(display), owner_(parent) {}

void NativeUi::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                         AlertListener listener) {
    alerts_.push_back({std::move(title), std::move(message), std::move(buttons), std::move(listener)});
    if (!alertView_) {
        showFirstAlert();
    }
}

void NativeUi::showFirstAlert() {
    const Alert& alert = alerts_.front();
    alertView_ = panels::addVeil(display_, owner_);
    panels::drawAlert(display_, *alertView_, owner_, alert.title, alert.message, alert.buttons,
                      [this](std::size_t button) { answerAlert(button); });
}

void NativeUi::answerAlert(std::size_t button) {
    // Moved out first, as `pop_front` destroys the alert that holds it.
    const AlertListener listener = std::move(alerts_.front().listener);
    alerts_.pop_front();
    alertView_.remove();
    // The next alert goes up before the listener runs, so one that the listener asks for joins the
    // queue instead of being drawn over it.
    if (!alerts_.empty()) {
        showFirstAlert();
    }
    if (listener) {
        listener(button);
    }
}

void NativeUi::setActivityIndicator(bool isShowing) {
    // Whatever is up goes first, so a second call with true replaces the veil and its timer
    // instead of stacking another.
    activityIndicator_.remove();
    activityTimer_.cancel();
    if (isShowing) {
        activityIndicator_ = panels::addVeil(display_, owner_);
        activityTimer_ = owner_.every(SPINNER_STEP, [spinner = panels::drawSpinner(display_, *activityIndicator_)] {
            // 360 / 12 = 30 degrees a step, so each dot lands where its neighbour was, and a turn
            // takes 12 * 80 = 960 ms.
            spinner->rotation += 360.0 / panels::SPINNER_DOTS;
        });
        // An alert must stay within reach.
        display_.nativeLayer().insert(alertView_);
    }
}

void NativeUi::showWebPopup(const Rect& area, const std::string& url) {
    closeWebPopup();
    webPopup_ = panels::drawAddressPanel(display_, area, url);
    // Behind the rest of the native layer, so that alerts, veils and text boxes there stay above
    // it.
    webPopup_->toBack();
}

Handle<TextBox> NativeUi::addTextBox(Group& parent, const Rect& area, double fontSize, std::string text) {
    auto box = parent.add<TextBox>(area, fontSize);
    box->setText(std::move(text));
    box->onTouch(owner_, [this, box](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            setKeyboardFocus(box);
            box->moveCaretTo(event.point);
        }
        return true;
    });
    return box;
}

void NativeUi::setKeyboardFocus(Handle<TextBox> box) {
    // The old box is told first: when the same box is given again, it ends up focused.
    if (keyboardFocus_) {
        keyboardFocus_->setFocused(false);
    }
    keyboardFocus_ = std::move(box);
    if (keyboardFocus_) {
        keyboardFocus_->setFocused(true);
    }
}

Handle<TextBox> NativeUi::keyboardFocus() const {
    // The focus is only hidden, not dropped: the same box gets the typing again once the veils are
    // gone.
    return isAlertShowing() || isActivityIndicatorShowing() ? Handle<TextBox>{} : keyboardFocus_;
}

} // namespace kelbrin
