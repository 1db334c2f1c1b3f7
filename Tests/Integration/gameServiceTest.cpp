/*
 * Drives the online gaming service against a scripted network, and the achievements checker
 * against stored stars. The service tests pick a platform, answer the network's questions by hand
 * and compare the texts it recorded. The last test needs no network: it stores star scores in the
 * shared core and compares the achievement keys that the checker returns.
 */
#include "Support/scriptedServices.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using namespace testing;

constexpr BuildFlags IOS_BUILD = {.IS_IOS = true, .IS_ANDROID = false};

struct GameServiceTest : Test, TestCore {
    const StageKey boss{"EASY", "LEVEL 03", "BOSS"};
    const StageKey training{"EASY", "LEVEL 01", "TRAINING"};
    ScriptedGameNetwork network;

    // The platform's name and the build flags are given separately, so a test for iOS has to pass
    // both.
    OnlineGamingService serviceOn(const std::string& platformName, const BuildFlags& flags = {}) {
        return {engine.owner, network, {.platformName = platformName}, flags, core.deployment};
    }

    // Empties the record as it is read, so each expectation sees just the requests made since the
    // one before.
    std::vector<std::string> requests() { return std::exchange(network.requests, {}); }

    // Leaves out the boss, the sixth stage of a level, so that earnedAfterBoss can complete the
    // level and show what that last score changes.
    void award(const char* mode, std::initializer_list<const char*> levels, int stars) {
        for (const char* level : levels) {
            for (const char* stage : {"STAGE 01", "STAGE 02", "STAGE 03", "STAGE 04", "STAGE 05"}) {
                core.generalDataStore.registerStarScore({mode, level, stage}, stars);
            }
        }
    }

    std::vector<std::string> earnedAfterBoss(const char* mode, const char* level, int stars) {
        core.generalDataStore.registerStarScore({mode, level, "BOSS"}, stars);
        return core.achievementsChecker.checkForAchievements();
    }
};

TEST_F(GameServiceTest, OnAndroidItLogsInAfterASuccessfulStartAndPostsRoundedScores) {
    OnlineGamingService service = serviceOn("Android");
    service.instigateManualAuthentication();
    // After a failed start, neither the score nor the achievements screen gets through to the
    // network.
    network.answerInit({.isError = true});
    service.postToLeaderboard(boss, 1);
    service.displayAchievements();
    EXPECT_THAT(requests(), ElementsAre("init google"));
    // Whether a stage has a leaderboard does not depend on being signed in: the boss has one even
    // now, the training stage has none.
    EXPECT_TRUE(service.hasOnlineLeaderboard(boss));
    EXPECT_FALSE(service.hasOnlineLeaderboard(training));

    // The same start is now answered with success, and the login asked for at the beginning goes
    // out before the scores.
    network.answerInit({});
    network.connected = true;
    service.postToLeaderboard(boss, 812.6);
    service.postToLeaderboard(boss, 812.4);
    service.postToLeaderboard(training, 1);
    service.displayLeaderboard(boss, [] {});
    // 812.6 is posted as 813 and 812.4 as 812. The training stage adds no request, having no
    // leaderboard.
    const std::string post = "setHighScore " + core.deployment.googlePlayGameServicesLeaderboards.at(boss.text());
    EXPECT_THAT(requests(), ElementsAre("login userInitiated", post + " 813", post + " 812", "leaderboards"));
    EXPECT_FALSE(network.closeScreen);
}

TEST_F(GameServiceTest, OnIOSTheAnswerToEachStartDecidesWhoIsSignedIn) {
    OnlineGamingService service = serviceOn("iPhone OS", IOS_BUILD);
    // Preparing the service and starting the application lead to one "init gamecenter" between
    // them.
    service.prepare();
    engine.events.send(ApplicationStart{});
    network.answerInit({.hasData = true});
    // A second answer to the same start, which just offers to sign in, does not keep the
    // leaderboard from opening.
    network.answerInit({.isShowSignIn = true});
    service.displayLeaderboard(boss, [] {});
    // The stage key is folded into one word after the prefix: EASY, LEVEL 03, BOSS becomes
    // easyLevel03Boss.
    EXPECT_THAT(requests(), ElementsAre("init gamecenter", "leaderboards " + core.deployment.gameCenterGroupPrefix +
                                                               ".easyLevel03Boss AllTime"));
    EXPECT_TRUE(network.closeScreen);

    // A new start drops the earlier sign-in at once, and an answer without data does not bring it
    // back.
    engine.events.send(ApplicationStart{});
    EXPECT_FALSE(service.hasAuthenticated());
    network.answerInit({});
    EXPECT_FALSE(service.hasAuthenticated());
}

TEST_F(GameServiceTest, OffThePhonesNothingIsPostedEvenWhenSignedIn) {
    OnlineGamingService service = serviceOn("Linux");
    // With the network connected, the platform alone can be what holds the posts back. The
    // achievements screen still opens.
    network.connected = true;
    service.postToLeaderboard(boss, 1);
    service.displayLeaderboard(boss);
    service.postAndDisplayAchievements({"EASY-3 STARS-ALL"});
    service.displayAchievements();

    EXPECT_FALSE(service.hasOnlineLeaderboard(boss));
    EXPECT_THAT(requests(), ElementsAre("achievements"));
}

TEST_F(GameServiceTest, AchievementsGoOutOneAnswerAtATimeAsFarAsAnUnknownKey) {
    OnlineGamingService service = serviceOn("Android");
    network.connected = true;
    const auto unlock = [&](const char* key) {
        return "unlockAchievement " + core.deployment.googlePlayGameServicesAchievements.at(key) + " 100 banner";
    };

    // An empty list sends nothing, so the sole request below is the first key of the second list.
    service.postAndDisplayAchievements({});
    service.postAndDisplayAchievements(
        {"COMPLETED-EASY-LEVEL 01", "EASY-3 STARS-ALL", "UNKNOWN", "NORMAL-3 STARS-ALL"});
    EXPECT_THAT(requests(), ElementsAre(unlock("COMPLETED-EASY-LEVEL 01")));
    // An error counts as an answer too: the next key goes out all the same.
    network.unlocks.answer({.isError = true});
    EXPECT_THAT(requests(), ElementsAre(unlock("EASY-3 STARS-ALL")));
    // The next key is UNKNOWN, which ends the queue, so the valid key after it is never sent.
    network.unlocks.answer({});
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(GameServiceTest, ALevelNeedsAStarOnAllSixStagesAndAModeThreeOnAllEighteen) {
    // This gives NORMAL 15 of its 18 stages; the three bosses are still to come.
    award("NORMAL", {"LEVEL 01", "LEVEL 02", "LEVEL 03"}, 3);
    // One star on the boss alone is one stage of six, which completes nothing.
    EXPECT_THAT(earnedAfterBoss("EASY", "LEVEL 01", 1), IsEmpty());
    EXPECT_THAT(earnedAfterBoss("NORMAL", "LEVEL 02", 3), ElementsAre("COMPLETED-NORMAL-LEVEL 02"));

    earnedAfterBoss("NORMAL", "LEVEL 01", 3);
    // A single star on each of the six stages is enough to complete a level.
    award("EXTREME", {"LEVEL 01"}, 1);
    earnedAfterBoss("EXTREME", "LEVEL 01", 1);
    std::vector<std::string> earned = {"COMPLETED-NORMAL-LEVEL 01", "COMPLETED-NORMAL-LEVEL 02",
                                       "COMPLETED-NORMAL-LEVEL 03", "COMPLETED-EXTREME-LEVEL 01"};
    // Two stars on the last boss complete its level but leave one stage of the 18 short of three.
    // The checker returns all that has been earned so far, not just what is new.
    EXPECT_EQ(earnedAfterBoss("NORMAL", "LEVEL 03", 2), earned);
    earned.push_back("NORMAL-3 STARS-ALL");
    EXPECT_EQ(earnedAfterBoss("NORMAL", "LEVEL 03", 3), earned);
}

} // namespace
} // namespace kelbrin::vorthane
