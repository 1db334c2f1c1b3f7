// Invites the player to tell one of two social networks of a score.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/messageWindow.h"
#include "Display/Scenes/Sequences/Auxiliary/stageResult.h"

namespace kelbrin::vorthane {

class ShareBar {
public:
    // It is drawn on the page. An answer that arrives once the page has closed is not heard.
    ShareBar(Page& page, StageResult result, Callback onShared);
    ~ShareBar();

private:
    using Sender = void (ShareBar::*)(const std::string& message);

    void addLogo(Group& group, const std::string& image, double x, Sender send);
    void openWindow(Sender send);
    std::string shareText() const;

    void postMessage(const std::string& message);
    void hear(MessageNetwork::Outcome outcome);
    void logInToFeed(const std::string& message);
    void postToFeed(const std::string& message);

    void setWaiting(bool isWaiting);
    void succeed();
    void fail(std::string title, std::string description);

    const SequenceContext& context_;
    StageResult result_;
    Callback onShared_;
    Owner owner_;
    std::optional<MessageWindow> window_;
    bool isWaiting_ = false;
};

} // namespace kelbrin::vorthane
