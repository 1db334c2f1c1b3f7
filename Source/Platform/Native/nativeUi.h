#pragma once

#include "Platform/Display/display.h"
#include "Platform/Native/textBox.h"
#include "Platform/Time/owner.h"

#include <deque>

namespace kelbrin {

// What a phone's system would draw over the application, drawn in the display's native layer.
class NativeUi {
public:
    // Gets the position of the button in the list, from 0.
    using AlertListener = std::function<void(std::size_t button)>;

    NativeUi(Display& display, Owner& parent);

    // Returns at once. The alert takes every touch until one of its buttons is tapped; further alerts wait their turn.
    void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                   AlertListener listener = {});
    bool isAlertShowing() const { return !alerts_.empty(); }

    // While it shows, it takes every touch.
    void setActivityIndicator(bool isShowing);
    bool isActivityIndicatorShowing() const { return static_cast<bool>(activityIndicator_); }

    // A panel that shows the address, over `area` in content coordinates. It replaces one that is open.
    void showWebPopup(const Rect& area, const std::string& url);
    void closeWebPopup() { webPopup_.remove(); }

    // An editable box over `area` in the coordinates of `parent`, with no background, that goes with its group.
    Handle<TextBox> addTextBox(Group& parent, const Rect& area, double fontSize, std::string text);
    // An empty handle takes the keyboard away.
    void setKeyboardFocus(Handle<TextBox> box);
    // Where typing goes now; false while an alert or the activity indicator is up.
    Handle<TextBox> keyboardFocus() const;

private:
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        AlertListener listener;
    };

    void showFirstAlert();
    void answerAlert(std::size_t button);

    Display& display_;
    Owner owner_;
    std::deque<Alert> alerts_;
    Handle<Group> alertView_;
    Handle<Group> activityIndicator_;
    Timer activityTimer_;
    Handle<Group> webPopup_;
    Handle<TextBox> keyboardFocus_;
};

} // namespace kelbrin
