/*
 * Checks how deployment settings are read: which value a platform gets, what a refusal may say,
 * and whether boards and achievements have distinct identifiers in both services. Two tests use
 * the settings of a TestCore; the other two hand raw text straight to parseDeployment and expect a
 * FatalError.
 */
#include "Platform/Base/fatalError.h"
#include "Specifications/Mappings/gameServiceMappings.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace kelbrin::vorthane {
namespace {

using namespace testing;

TEST(Deployment, AndroidHasItsOwnAnalyticsKey) {
    TestCore game;
    nlohmann::json settings = game.engine.assets.readJson(DEPLOYMENT_FILE);
    settings["FLURRY_API_KEY"] = {{"android", "A"}, {"other", "B"}};

    EXPECT_EQ(parseDeployment(settings.dump(), true).FLURRY_API_KEY, "A");
    EXPECT_EQ(parseDeployment(settings.dump(), false).FLURRY_API_KEY, "B");
}

TEST(Deployment, AComplaintNeverQuotesASetting) {
    // The first text breaks off inside its string, so it fails as JSON, where a parser's own
    // message tends to quote what it last read. The second is well-formed and is refused for what
    // it holds.
    for (const char* json : {R"({"TWITTER_SECRET_KEY": "hunter2)", R"({"FLURRY_API_KEY": "hunter2"})"}) {
        EXPECT_THAT([&] { parseDeployment(json, true); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr("deployment.json"), Not(HasSubstr("hunter2")))));
    }
}

TEST(Deployment, SettingsNestedFarDeeperThanAnyRealOnesAreRefused) {
    const std::string nested = std::string(2'000'000, '[') + std::string(2'000'000, ']');
    // Depth counts wherever it occurs, so the same nesting is tried bare and below a key.
    for (const std::string& json : {nested, R"({"credits": )" + nested + "}"}) {
        EXPECT_THAT([&] { parseDeployment(json, true); },
                    ThrowsMessage<FatalError>(
                        Eq("The file Assets/Game/deployment.json is damaged: it nests deeper than 64 levels.")));
    }
}

TEST(Deployment, BothServicesHaveADistinctIdentifierForEveryBoardAndAchievement) {
    TestCore game;
    const Deployment& deployment = game.core.deployment;
    const auto distinctIdentifiers = [](const IdentifierTable& table) {
        // A set drops repeats, so among 54 entries two keys sharing an identifier would give 53.
        std::set<std::string> identifiers;
        for (const auto& [key, identifier] : table) {
            identifiers.insert(identifier);
        }
        return identifiers.size();
    };

    EXPECT_EQ(distinctIdentifiers(gameCenterLeaderboards(deployment)), 54);
    EXPECT_EQ(distinctIdentifiers(googlePlayGameServicesLeaderboards(deployment)), 54);
    EXPECT_EQ(distinctIdentifiers(gameCenterAchievements(deployment)), 12);
    EXPECT_EQ(distinctIdentifiers(googlePlayGameServicesAchievements(deployment)), 12);
    EXPECT_EQ(gameCenterAchievements(deployment).at("EASY-3 STARS-ALL"),
              deployment.gameCenterGroupPrefix + ".easy3StarsAll");
}

} // namespace
} // namespace kelbrin::vorthane
