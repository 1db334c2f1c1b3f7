/*
 * Asks the player to share a stage result, with a logo on either side for one of two networks. A
 * logo opens a message window, and sending from it calls the member function that was bound to the
 * logo. Both routes raise the waiting state and end in succeed or fail, except that a cancelled
 * post just stops waiting. The flag isWaiting_ blocks a second send meanwhile, and setWaiting
 * keeps it in step with the activity indicator.
 */
#include "Display/Scenes/Sequences/Auxiliary/shareBar.h"

#include "Display/Scenes/Sequences/Auxiliary/band.h"
#include "Specifications/deployment.h"

#include <fmt/core.h>

#include <cctype>

namespace kelbrin::vorthane {
namespace {

constexpr double TEXT_SIZE = 30;
constexpr double LINE_SPACING = 35;
constexpr double X_LOGO = 130;
constexpr Size LOGO_SIZE{47, 47};
constexpr std::size_t LONGEST_MESSAGE = 140;

// A word is a letter and any run of letters, digits, underscores and apostrophes after it.
std::string inTitleCase(std::string text) {
    bool isInWord = false;
    for (char& character : text) {
        // The character functions are undefined for negative values, which a plain char may hold
        // for bytes beyond ASCII.
        const auto code = static_cast<unsigned char>(character);
        character = static_cast<char>(isInWord ? std::tolower(code) : std::toupper(code));
        // Digits and apostrophes carry a word on but cannot begin one: "o'neil" becomes "O'neil",
        // while "2nd" becomes "2Nd", since its first letter is the n.
        isInWord = std::isalpha(code) || (isInWord && (std::isdigit(code) || code == '_' || code == '\''));
    }
    return text;
}

const char* descriptionOf(FeedNetwork::Session failure) {
    switch (failure) {
    case FeedNetwork::Session::LoginFailed: return "Login failed.";
    case FeedNetwork::Session::LoginCancelled: return "Login cancelled.";
    case FeedNetwork::Session::LoggedOut: return "Logged out.";
    default: return "An unknown problem occurred. Please try again later.";
    }
}

} // namespace

ShareBar::ShareBar(Page& page, StageResult result, Callback onShared)
    : context_(page.context()), result_(std::move(result)), onShared_(std::move(onShared)), owner_(page.owner()) {
    Group& group = *page.group();
    addBand(context_, group, DARK_BAND);
    // The three lines stand 35 units apart, the middle one at the centre of the band.
    for (double y = Y_BAND - LINE_SPACING; const char* word : {"SHARE", "YOUR", "VICTORY?"}) {
        group.addText(word, {0, y}, TEXT_SIZE, COLOUR_ON_DARK_BAND);
        y += LINE_SPACING;
    }
    addLogo(group, "Assets/Images/twitter.png", -X_LOGO, &ShareBar::postMessage);
    addLogo(group, "Assets/Images/FB_Logo.png", X_LOGO, &ShareBar::logInToFeed);
}

// If the bar goes while an answer is outstanding, it takes the indicator down with it; otherwise
// it leaves the indicator alone.
ShareBar::~ShareBar() {
    if (isWaiting_) {
        setWaiting(false);
    }
}

void ShareBar::addLogo(Group& group, const std::string& image, double x, Sender send) {
    const auto logo = group.addImage(image, LOGO_SIZE);
    logo->moveTo({x, Y_BAND});
    logo->onTouch(owner_, [this, send](const TouchEvent& touch) {
        // The window opens on release, but the touch is claimed in its other phases as well.
        if (touch.phase == TouchPhase::Ended) {
            openWindow(send);
        }
        return true;
    });
}

void ShareBar::openWindow(Sender send) {
    const auto sendOnce = [this, send](const std::string& message) {
        // The activity indicator keeps new touches away, but not a second finger that was already on SEND.
        if (!isWaiting_) {
            std::invoke(send, this, message);
        }
    };
    // An earlier window, if there is one, is destroyed before the new one is made.
    window_.emplace(context_, MessageWindow::Options{.text = shareText(),
                                                     .maximumLength = LONGEST_MESSAGE,
                                                     .onSend = sendOnce,
                                                     .onCancel = [this] { window_.reset(); }});
}

std::string ShareBar::shareText() const {
    // Taken apart by position, so the order of the fields in the stage matters here.
    const auto& [mode, level, stage] = result_.stage;
    return fmt::format("I just scored {} on {} {} {} in #Vorthane. Try and beat that! {}", rounded(result_.score),
                       inTitleCase(mode), inTitleCase(level), inTitleCase(stage), context_.deployment.productUrl);
}

void ShareBar::postMessage(const std::string& message) {
    // Has to come before the listener is added, because setWaiting removes any listener for that
    // same event.
    setWaiting(true);
    // The indicator would cover the network's sign-in page.
    owner_.listen<StartSocialAuthorisationWebView>([this] { setWaiting(false); });
    context_.engine.services.messageNetwork.post(
        message, owner_.guard([this](MessageNetwork::Outcome outcome) { hear(outcome); }));
}

// Success closes the window. After the other outcomes it stays open, with the message still there
// to be sent again.
void ShareBar::hear(MessageNetwork::Outcome outcome) {
    switch (outcome) {
    case MessageNetwork::Outcome::Success: return succeed();
    case MessageNetwork::Outcome::Failure: return fail("Failed", "A problem occured. Please try again shortly.");
    case MessageNetwork::Outcome::Busy: return fail("Busy", "Already busy tweeting. Please wait a moment.");
    case MessageNetwork::Outcome::Cancelled: return setWaiting(false);
    }
}

void ShareBar::logInToFeed(const std::string& message) {
    setWaiting(true);
    // The message is captured by value, as the reference may be gone by the time the login is
    // answered.
    const auto onSession = [this, message](FeedNetwork::Session session) {
        if (session == FeedNetwork::Session::LoggedIn) {
            // The waiting state is not lowered between login and post, so the indicator covers
            // both requests as one.
            postToFeed(message);
        } else {
            fail("Failed", descriptionOf(session));
        }
    };
    context_.engine.services.feedNetwork.login(context_.deployment.FACEBOOK_APP_ID, {"publish_stream"},
                                               owner_.guard(onSession));
}

void ShareBar::postToFeed(const std::string& message) {
    const auto onAnswer = [this](bool isError) {
        if (isError) {
            fail("Failed", "An error occurred. Please try again later.");
        } else {
            succeed();
        }
    };
    context_.engine.services.feedNetwork.request("me/feed", "POST", {{"message", message}}, owner_.guard(onAnswer));
}

void ShareBar::setWaiting(bool isWaiting) {
    isWaiting_ = isWaiting;
    // Dropped on each change of state, so a listener left from one post cannot lower the indicator
    // of a later one.
    owner_.stopListening<StartSocialAuthorisationWebView>();
    context_.engine.nativeUi.setActivityIndicator(isWaiting);
}

void ShareBar::succeed() {
    setWaiting(false);
    window_.reset();
    // Comes last, once the indicator and the window are gone, so nothing here touches the bar
    // after the callback has run.
    onShared_();
}

void ShareBar::fail(std::string title, std::string description) {
    // The indicator is taken down before the alert appears, and a new send is possible again.
    setWaiting(false);
    context_.engine.nativeUi.showAlert(std::move(title), std::move(description), {"OK"});
}

} // namespace kelbrin::vorthane
