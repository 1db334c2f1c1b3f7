/*
 * Signs the player in to Game Center on iOS builds and to Google Play otherwise, and turns stage
 * and achievement keys into that service's identifiers before calling GameNetwork. Posting, and
 * opening a stage's board, go through identifierIn, which gives an identifier only on a phone, for
 * a known key, once signed in; otherwise the request is quietly skipped. Sign-in answers arrive
 * through callbacks guarded by owner_, and their outcome is kept in a flag here for iOS but asked
 * of GameNetwork for Android.
 */
#include "Integration/onlineGamingService.h"

#include "Platform/Events/systemEvents.h"
#include "Specifications/Mappings/gameServiceMappings.h"
#include "Utilities/runningPlatform.h"

#include <cmath>

namespace kelbrin::vorthane {

using Answer = GameNetwork::Answer;

// The device decides isOnPhone_ and the build flags decide the tables, so with neither flag set
// both tables stay empty and no key has an identifier.
OnlineGamingService::OnlineGamingService(Owner& parent, GameNetwork& gameNetwork, const Device& device,
                                         const BuildFlags& flags, const Deployment& deployment)
    : owner_(parent), gameNetwork_(gameNetwork), flags_(flags), isOnPhone_(runsOnIOS(device) || runsOnAndroid(device)) {
    if (flags.IS_IOS) {
        leaderboards_ = gameCenterLeaderboards(deployment);
        achievements_ = gameCenterAchievements(deployment);
    } else if (flags.IS_ANDROID) {
        leaderboards_ = googlePlayGameServicesLeaderboards(deployment);
        achievements_ = googlePlayGameServicesAchievements(deployment);
    }
}

void OnlineGamingService::prepare() {
    owner_.listen<ApplicationStart>([this] { instigateManualAuthentication(); });
}

void OnlineGamingService::instigateManualAuthentication() {
    if (flags_.IS_IOS) {
        signInToGameCenter();
    } else {
        signInToGooglePlay();
    }
}

bool OnlineGamingService::hasAuthenticated() const {
    return flags_.IS_IOS ? isSignedInToGameCenter_ : flags_.IS_ANDROID && gameNetwork_.isConnected();
}

bool OnlineGamingService::hasOnlineLeaderboard(const StageKey& stage) const {
    return isOnPhone_ && leaderboards_.contains(stage.text());
}

void OnlineGamingService::postToLeaderboard(const StageKey& stage, double score) {
    if (const auto board = identifierIn(leaderboards_, stage.text())) {
        // Scores go out as whole numbers, with halves rounded away from zero: 1234.5 is posted as
        // 1235.
        gameNetwork_.setHighScore(*board, std::llround(score), {});
    }
}

void OnlineGamingService::displayLeaderboard(const StageKey& stage, Callback onClosed) {
    const auto board = identifierIn(leaderboards_, stage.text());
    // Without a usable board nothing opens and onClosed is not called, so a caller must not wait
    // for it.
    if (!board) {
        return;
    }
    if (flags_.IS_IOS) {
        gameNetwork_.showLeaderboards(GameNetwork::Leaderboard{*board, "AllTime"}, std::move(onClosed));
    } else {
        gameNetwork_.showLeaderboards(std::nullopt, {});
    }
}

void OnlineGamingService::displayAchievements(Callback onClosed) {
    if (hasAuthenticated()) {
        gameNetwork_.showAchievements(flags_.IS_IOS ? std::move(onClosed) : Callback{});
    }
}

// Sends the first key and carries the rest in the callback, which calls this method again. The
// answer's content is ignored, so a refused unlock does not stop the rest, but identifierIn runs
// anew each time, so a lost sign-in does.
void OnlineGamingService::postAndDisplayAchievements(std::vector<std::string> achievementKeys) {
    const auto identifier =
        achievementKeys.empty() ? std::nullopt : identifierIn(achievements_, achievementKeys.front());
    if (!identifier) {
        return;
    }
    achievementKeys.erase(achievementKeys.begin());
    gameNetwork_.unlockAchievement(
        {.identifier = *identifier, .percentComplete = 100, .showsCompletionBanner = true},
        owner_.guard([this, rest = std::move(achievementKeys)](const Answer&) { postAndDisplayAchievements(rest); }));
}

void OnlineGamingService::signInToGameCenter() {
    // Cleared first, so that hasAuthenticated gives false until the answer comes; an answer with
    // isShowSignIn leaves the flag as it is.
    isSignedInToGameCenter_ = false;
    const auto noteOutcome = [this](const Answer& answer) {
        if (!answer.isShowSignIn) {
            isSignedInToGameCenter_ = answer.hasData;
        }
    };
    gameNetwork_.init("gamecenter", owner_.guard(noteOutcome));
}

// The outcome is not kept: this service is asked each time whether it is connected.
void OnlineGamingService::signInToGooglePlay() {
    const auto logIn = [this](const Answer& answer) {
        if (!answer.isError) {
            gameNetwork_.login(true, {});
        }
    };
    gameNetwork_.init("google", owner_.guard(logIn));
}

std::optional<std::string> OnlineGamingService::identifierIn(const IdentifierTable& table,
                                                             const std::string& key) const {
    if (!isOnPhone_ || !table.contains(key) || !hasAuthenticated()) {
        return std::nullopt;
    }
    return table.at(key);
}

} // namespace kelbrin::vorthane
