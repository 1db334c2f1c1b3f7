// The phone's game service: sign-in, a leaderboard for each stage, and achievements.
#pragma once

#include "Platform/Services/device.h"
#include "Platform/Services/gameNetwork.h"
#include "Platform/Time/owner.h"
#include "Specifications/deployment.h"
#include "Specifications/globals.h"
#include "Specifications/stageKey.h"

#include <optional>
#include <vector>

namespace kelbrin::vorthane {

// Nothing is posted unless the game runs on a phone and the player is signed in.
class OnlineGamingService {
public:
    OnlineGamingService(Owner& parent, GameNetwork& gameNetwork, const Device& device, const BuildFlags& flags,
                        const Deployment& deployment);

    // From now on every ApplicationStart signs in again.
    void prepare();
    void instigateManualAuthentication();
    bool hasAuthenticated() const;

    // Whether signed in or not.
    bool hasOnlineLeaderboard(const StageKey& stage) const;
    void postToLeaderboard(const StageKey& stage, double score);
    // Only the iOS service tells when its screens close.
    void displayLeaderboard(const StageKey& stage, Callback onClosed = {});
    void displayAchievements(Callback onClosed = {});

    // One request at a time, in order, as far as the first key that the service does not know.
    void postAndDisplayAchievements(std::vector<std::string> achievementKeys);

private:
    void signInToGameCenter();
    void signInToGooglePlay();
    std::optional<std::string> identifierIn(const IdentifierTable& table, const std::string& key) const;

    Owner owner_;
    GameNetwork& gameNetwork_;
    BuildFlags flags_;
    bool isOnPhone_;
    IdentifierTable leaderboards_;
    IdentifierTable achievements_;
    bool isSignedInToGameCenter_ = false;
};

} // namespace kelbrin::vorthane
