// The values that belong to one published copy of the game, read from Assets/Game/deployment.json.
// Some are secrets: none of them may be printed or logged.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelbrin::vorthane {

struct Credit {
    std::string role;
    std::string name;
};

// From the game's own key for a leaderboard or an achievement to a game service's identifier for it.
using IdentifierTable = std::map<std::string, std::string>;

struct Deployment {
    std::string FLURRY_API_KEY;
    std::string TWITTER_ACCESS_KEY;
    std::string TWITTER_SECRET_KEY;
    std::string TWITTER_CALLBACK_URL;
    std::string FACEBOOK_APP_ID;

    // The package identifier, which heads the identifiers of the store's products.
    std::string applicationIdentifier;
    // The game's entry in the iOS app store, for the rate pop-up.
    std::string iOSAppId;
    // A public web host that answers on port 80.
    std::string connectivityProbeHost;

    std::string gameCenterGroupPrefix;
    IdentifierTable googlePlayGameServicesLeaderboards;
    IdentifierTable googlePlayGameServicesAchievements;

    std::string productUrl;
    std::string makerUrl;
    std::string musicAuthorName;
    std::string musicAuthorUrl;
    std::vector<Credit> credits;
};

inline constexpr char DEPLOYMENT_FILE[] = "Assets/Game/deployment.json";

// Throws FatalError when a setting is missing or of the wrong type. Android has an analytics key of its own.
Deployment parseDeployment(std::string_view json, bool onAndroid);

} // namespace kelbrin::vorthane
