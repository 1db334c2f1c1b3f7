// Doubles for the services outside the device. Each notes what it is asked and answers only when the test tells it to.
#pragma once

#include "Platform/host.h"

#include <fmt/format.h>

#include <deque>

namespace kelbrin {

// The listeners of the requests that are still open, oldest first.
template <class Answer>
class OpenRequests {
public:
    using Listener = std::function<void(Answer)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    std::size_t size() const { return listeners_.size(); }

    void answer(const Answer& answer) {
        const Listener listener = listeners_.at(0);
        listeners_.pop_front();
        if (listener) {
            listener(answer);
        }
    }

private:
    std::deque<Listener> listeners_;
};

struct ScriptedSystem : System {
    std::int64_t time = 1'700'000'000;
    bool isOnline = true;
    // Whether it has a browser and a rate pop-up.
    bool obliges = true;
    // One line a request: "connect example.com:80 within 1000", "open <url>", "rate <iOSAppId> google,amazon".
    std::vector<std::string> requests;

    std::int64_t calendarTime() const override { return time; }
    void hideStatusBar() override { requests.push_back("hideStatusBar"); }
    bool canConnect(const std::string& host, int port, Millis timeout) override {
        requests.push_back(fmt::format("connect {}:{} within {}", host, port, timeout.count()));
        return isOnline;
    }
    bool openUrl(const std::string& url) override {
        requests.push_back("open " + url);
        return obliges;
    }
    bool showRatePopup(const std::string& iOSAppId, const std::vector<std::string>& androidStores) override {
        requests.push_back(fmt::format("rate {} {}", iOSAppId, fmt::join(androidStores, ",")));
        return obliges;
    }
};

struct ScriptedGameNetwork : GameNetwork {
    bool connected = false;
    // One line a request: "init google", "setHighScore <identifier> 813".
    std::vector<std::string> requests;
    // The service may answer an initialisation many times.
    Listener answerInit;
    OpenRequests<Answer> logins;
    OpenRequests<Answer> unlocks;
    Callback closeScreen;

    void init(const std::string& provider, Listener listener) override {
        requests.push_back("init " + provider);
        answerInit = std::move(listener);
    }
    void login(bool userInitiated, Listener listener) override {
        requests.push_back(userInitiated ? "login userInitiated" : "login");
        logins.add(std::move(listener));
    }
    bool isConnected() const override { return connected; }
    void setHighScore(const std::string& category, std::int64_t value, Listener) override {
        requests.push_back(fmt::format("setHighScore {} {}", category, value));
    }
    void unlockAchievement(const Achievement& achievement, Listener listener) override {
        requests.push_back(fmt::format("unlockAchievement {} {}{}", achievement.identifier, achievement.percentComplete,
                                       achievement.showsCompletionBanner ? " banner" : ""));
        unlocks.add(std::move(listener));
    }
    void showLeaderboards(const std::optional<Leaderboard>& board, Callback onClosed) override {
        requests.push_back(board ? fmt::format("leaderboards {} {}", board->category, board->timeScope)
                                 : "leaderboards");
        closeScreen = std::move(onClosed);
    }
    void showAchievements(Callback onClosed) override {
        requests.push_back("achievements");
        closeScreen = std::move(onClosed);
    }
};

struct ScriptedStore : Store {
    bool allowsPurchases = true;
    // The identifiers of each purchase.
    std::vector<std::vector<std::string>> ordered;
    OpenRequests<ProductList> loads;
    OpenRequests<Transaction> purchases;

    bool canMakePurchases() const override { return allowsPurchases; }
    void loadProducts(const std::vector<std::string>&, std::function<void(const ProductList&)> listener) override {
        loads.add(std::move(listener));
    }
    void purchase(const std::vector<std::string>& identifiers,
                  std::function<void(const Transaction&)> listener) override {
        ordered.push_back(identifiers);
        purchases.add(std::move(listener));
    }
};

struct ScriptedMessageNetwork : MessageNetwork {
    // The consumer key, the consumer secret and the callback address, once it has been initialised.
    std::vector<std::string> settings;
    std::vector<std::string> messages;
    OpenRequests<Outcome> posts;

    void init(const std::string& consumerKey, const std::string& consumerSecret,
              const std::string& callbackUrl) override {
        settings = {consumerKey, consumerSecret, callbackUrl};
    }
    void post(const std::string& message, std::function<void(Outcome)> listener) override {
        messages.push_back(message);
        posts.add(std::move(listener));
    }
};

struct ScriptedFeedNetwork : FeedNetwork {
    // One line a request: "login <appId> publish_stream", "POST me/feed message=Hello".
    std::vector<std::string> requests;
    OpenRequests<Session> logins;
    // Answered with whether there was an error.
    OpenRequests<bool> posts;

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               std::function<void(Session)> listener) override {
        requests.push_back(fmt::format("login {} {}", appId, fmt::join(permissions, ",")));
        logins.add(std::move(listener));
    }
    void request(const std::string& path, const std::string& method,
                 const std::map<std::string, std::string>& parameters, std::function<void(bool)> listener) override {
        requests.push_back(method + ' ' + path);
        for (const auto& [name, value] : parameters) {
            requests.back() += fmt::format(" {}={}", name, value);
        }
        posts.add(std::move(listener));
    }
};

} // namespace kelbrin
