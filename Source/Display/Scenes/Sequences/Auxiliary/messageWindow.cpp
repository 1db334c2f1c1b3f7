/*
 * Shows the modal layer and fills it with a backdrop, a native text box and two buttons, CANCEL
 * and SEND. Text goes out through send, reached from the SEND button after a check of the
 * connection, or from the keyboard's submit. The caller's callbacks decide when the window closes,
 * and the destructor then hides the layer again.
 */
#include "Display/Scenes/Sequences/Auxiliary/messageWindow.h"

#include "Platform/Base/utf8.h"
#include "Utilities/iOSinfo.h"
#include "Utilities/networkUtils.h"
#include "Utilities/runningPlatform.h"
#include "Widgets/Menus/menuCommon.h"

namespace kelbrin::vorthane {
namespace {

constexpr Color PAPER{209, 209, 209};
constexpr double MARGIN = 20;
constexpr double BUTTON_INSET = 15;
constexpr double BUTTON_DROP = 30;

// The text area ends above the device's on-screen keyboard.
struct TextArea {
    // A height on the logical screen, turned into a real one by onScreen.
    double bottom;
    double fontSize;
};

constexpr TextArea ON_IOS_TABLET{280, 48};
constexpr TextArea ON_IOS_HANDHELD{205, 24};
constexpr TextArea ELSEWHERE{162, 18};

TextArea textAreaOn(const Device& device) {
    if (!runsOnIOS(device)) {
        return ELSEWHERE;
    }
    // A form factor other than "tablet" counts as handheld.
    return iOSinfo(device).formFactor == "tablet" ? ON_IOS_TABLET : ON_IOS_HANDHELD;
}

void setShown(Group& layer, bool isShown) {
    layer.isVisible = isShown;
    layer.alpha = isShown ? 1 : 0;
}

} // namespace

// The context is kept by reference, so it has to outlive the window.
MessageWindow::MessageWindow(const SequenceContext& context, Options options)
    : context_(context), options_(std::move(options)), owner_(context.engine.owner),
      group_(owner_.own(context.modalLayer.addGroup())) {
    setShown(context.modalLayer, true);
    const Rect screen = context.visibleArea();
    // Claims the touches that land on it, so that they do not go on to what lies beneath the
    // window.
    group_->addRectangle(screen, BLACK)->onTouch(owner_, [](const TouchEvent&) { return true; });

    const auto [bottom, fontSize] = textAreaOn(context.engine.device);
    // Three sides follow the visible screen, so the box widens with the device, while the bottom
    // is fixed by the keyboard.
    const Rect area =
        Rect::between({screen.left + MARGIN, screen.top + MARGIN}, {screen.right() - MARGIN, context.onScreen(bottom)});
    addTextBox(area, fontSize);

    const double y = area.bottom() + BUTTON_DROP;
    addButton("CANCEL", options_.onCancel)->place(ReferencePoint::CenterLeft, {area.left + BUTTON_INSET, y});
    addButton("SEND", [this] { sendIfOnline(); })->place(ReferencePoint::CenterRight, {area.right() - BUTTON_INSET, y});
}

MessageWindow::~MessageWindow() {
    // At shut-down the layer is not the window's to touch any more.
    if (!owner_.hasEnded()) {
        setShown(context_.modalLayer, false);
    }
}

void MessageWindow::addTextBox(const Rect& area, double fontSize) {
    NativeUi& nativeUi = context_.engine.nativeUi;
    group_->addRectangle(area, PAPER);
    textBox_ = nativeUi.addTextBox(*group_, area, fontSize, options_.text);
    textBox_->onEdited(owner_, [this] {
        if (options_.maximumLength) {
            // The shortened text is copied into a string of its own before setText replaces the
            // text it was taken from.
            textBox_->setText(std::string{utf8::prefix(textBox_->text(), *options_.maximumLength)});
        }
    });
    textBox_->onSubmitted(owner_, [this, &nativeUi] {
        // An empty handle takes the focus away. This comes before send, because onSend may destroy
        // the window and the text box with it.
        nativeUi.setKeyboardFocus({});
        send();
    });
    // Focus is given at once, so the player can type without touching the box first.
    nativeUi.setKeyboardFocus(textBox_);
}

Handle<Group> MessageWindow::addButton(std::string label, Callback action) {
    const auto button = MenuCommon::displayTextMenuItem(*group_, std::move(label), 0, 0, menuConstants::activeColor,
                                                        menuConstants::menuItemTitleTextSize, Marker::shown);
    button->onTouch(owner_, context_.menuCommon.createSimpleButtonEventHandler(std::move(action)));
    return button;
}

void MessageWindow::sendIfOnline() {
    NativeUi& nativeUi = context_.engine.nativeUi;
    if (context_.networkUtils.checkIfOnline()) {
        // When offline, nothing is sent and the window stays open with its text. The alert is
        // skipped while another is showing, so repeated touches do not pile alerts up.
        send();
    } else if (!nativeUi.isAlertShowing()) {
        nativeUi.showAlert("Connection problem", "Your device appears to be offline. Please check your connection.",
                           {"OK"});
    }
}

void MessageWindow::send() {
    // Copies, which outlast the window.
    const auto onSend = options_.onSend;
    onSend(std::string{textBox_->text()});
}

} // namespace kelbrin::vorthane
