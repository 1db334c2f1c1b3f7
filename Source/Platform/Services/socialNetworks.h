// The clients of the two social networks. Answers may come at once or later.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kelbrin {

// Short public messages. While it signs the user in, the client sends StartSocialAuthorisationWebView.
class MessageNetwork {
public:
    enum class Outcome { Success, Failure, Busy, Cancelled };

    virtual ~MessageNetwork() = default;

    virtual void init(const std::string& consumerKey, const std::string& consumerSecret,
                      const std::string& callbackUrl) = 0;
    // Reports exactly one outcome.
    virtual void post(const std::string& message, std::function<void(Outcome)> listener) = 0;
};

// A personal feed.
class FeedNetwork {
public:
    enum class Session { LoggedIn, LoginFailed, LoginCancelled, LoggedOut, Other };

    virtual ~FeedNetwork() = default;

    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       std::function<void(Session)> listener) = 0;
    virtual void request(const std::string& path, const std::string& method,
                         const std::map<std::string, std::string>& parameters,
                         std::function<void(bool isError)> listener) = 0;
};

} // namespace kelbrin
