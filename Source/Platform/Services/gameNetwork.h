#pragma once

#include "Platform/Base/callback.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelbrin {

// The phone's game service: sign-in, leaderboards and achievements. Answers may come at once, later or never; an empty
// listener is allowed.
class GameNetwork {
public:
    struct Answer {
        bool isError = false;
        // Only announces that the service is showing its own sign-in screen.
        bool isShowSignIn = false;
        bool hasData = false;
    };
    using Listener = std::function<void(const Answer&)>;

    struct Achievement {
        std::string identifier;
        int percentComplete = 0;
        bool showsCompletionBanner = false;
    };

    struct Leaderboard {
        std::string category;
        std::string timeScope;
    };

    virtual ~GameNetwork() = default;

    virtual void init(const std::string& provider, Listener listener) = 0;
    virtual void login(bool userInitiated, Listener listener) = 0;
    virtual bool isConnected() const = 0;
    virtual void setHighScore(const std::string& category, std::int64_t value, Listener listener) = 0;
    virtual void unlockAchievement(const Achievement& achievement, Listener listener) = 0;
    // The list of all boards if none is named.
    virtual void showLeaderboards(const std::optional<Leaderboard>& leaderboard, Callback onClosed) = 0;
    virtual void showAchievements(Callback onClosed) = 0;
};

} // namespace kelbrin
