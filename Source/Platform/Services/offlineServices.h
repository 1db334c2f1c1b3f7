// The outside services as a machine without them has them: nobody is signed in and nothing succeeds.
#pragma once

#include "Platform/host.h"

namespace kelbrin {

// Reports failure before the call returns, so a listener must be ready to run inside the call that
// was given it. The callbacks of the two show calls are dropped: nothing opens, so nothing closes.
class OfflineGameNetwork : public GameNetwork {
public:
    void init(const std::string&, Listener listener) override { fail(listener); }
    void login(bool, Listener listener) override { fail(listener); }
    bool isConnected() const override { return false; }
    void setHighScore(const std::string&, std::int64_t, Listener listener) override { fail(listener); }
    void unlockAchievement(const Achievement&, Listener listener) override { fail(listener); }
    void showLeaderboards(const std::optional<Leaderboard>&, Callback) override {}
    void showAchievements(Callback) override {}

private:
    // The interface allows an empty listener, and calling an empty std::function throws.
    static void fail(const Listener& listener) {
        if (listener) {
            listener({.isError = true});
        }
    }
};

class OfflineStore : public Store {
public:
    bool canMakePurchases() const override { return false; }

    void loadProducts(const std::vector<std::string>& identifiers,
                      std::function<void(const ProductList&)> listener) override {
        // Every identifier comes back as invalid and `products` stays empty.
        listener({.invalidProducts = identifiers});
    }

    void purchase(const std::vector<std::string>& identifiers,
                  std::function<void(const Transaction&)> listener) override {
        // One failed transaction for each identifier, in order: two identifiers give two calls, an
        // empty list gives none.
        for (const std::string& identifier : identifiers) {
            listener({Transaction::State::Failed, identifier, "unavailable", "There is no store on this device."});
        }
    }
};

class OfflineMessageNetwork : public MessageNetwork {
public:
    void init(const std::string&, const std::string&, const std::string&) override {}
    // Answers once, at once, which keeps the promise of exactly one outcome.
    void post(const std::string&, std::function<void(Outcome)> listener) override { listener(Outcome::Failure); }
};

class OfflineFeedNetwork : public FeedNetwork {
public:
    void login(const std::string&, const std::vector<std::string>&, std::function<void(Session)> listener) override {
        listener(Session::LoginFailed);
    }

    void request(const std::string&, const std::string&, const std::map<std::string, std::string>&,
                 std::function<void(bool isError)> listener) override {
        // The flag means `isError`, so true is the failure.
        listener(true);
    }
};

// A system that reaches nothing beyond the machine.
class OfflineSystem : public System {
public:
    // A real answer, as the clock needs no network. `to_time_t` brings the system clock's finer
    // count to a calendar time.
    std::int64_t calendarTime() const override {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    }
    void hideStatusBar() override {}
    // Does not wait for the timeout.
    bool canConnect(const std::string&, int, Millis) override { return false; }
    bool openUrl(const std::string&) override { return false; }
    bool showRatePopup(const std::string&, const std::vector<std::string>&) override { return false; }
};

// Owns the four services that `with` passes on. Their interfaces are abstract, so the result can
// only refer to them: this object, and the `system` given, must outlive it.
struct OfflineServices {
    OfflineGameNetwork gameNetwork;
    OfflineStore store;
    OfflineMessageNetwork messageNetwork;
    OfflineFeedNetwork feedNetwork;

    // The System comes from the caller, so a working one can be joined to the offline services.
    Services with(System& system) { return {system, gameNetwork, store, messageNetwork, feedNetwork}; }
};

} // namespace kelbrin
