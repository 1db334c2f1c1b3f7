/*
 * Turns the text of the deployment settings into a filled Deployment. One local reader fetches
 * each setting by its JSON path and converts it to the type of the field it fills. The first
 * setting that fails ends the parse with an exception, so a caller never receives a half-filled
 * result.
 */
#include "Specifications/deployment.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Files/assets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {

// The conversion of the credits list relies on this, and it must stay in Credit's namespace to be
// found. An entry without a role or name throws, which is reported as a fault of /credits.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Credit, role, name)

Deployment parseDeployment(std::string_view json, bool onAndroid) {
    const auto settings = Assets::decodeJson(json, DEPLOYMENT_FILE);
    // Without this check a file holding, say, a list would be reported as lacking its first
    // setting.
    if (!settings.is_object()) {
        throw FatalError(fmt::format("The file {} is damaged: the file must hold an object.", DEPLOYMENT_FILE));
    }
    const auto read = [&](const char* path, auto& value) {
        try {
            settings.at(nlohmann::json::json_pointer(path)).get_to(value);
        } catch (const nlohmann::json::exception&) {
            // Names the path but not the value, which may be a secret.
            throw FatalError(fmt::format("{}: {} is missing or of the wrong type", DEPLOYMENT_FILE, path));
        }
    };

    Deployment deployment;
    // Only the chosen key is checked: on Android a missing "other" goes unnoticed.
    read(onAndroid ? "/FLURRY_API_KEY/android" : "/FLURRY_API_KEY/other", deployment.FLURRY_API_KEY);
    read("/TWITTER_ACCESS_KEY", deployment.TWITTER_ACCESS_KEY);
    read("/TWITTER_SECRET_KEY", deployment.TWITTER_SECRET_KEY);
    read("/TWITTER_CALLBACK_URL", deployment.TWITTER_CALLBACK_URL);
    read("/FACEBOOK_APP_ID", deployment.FACEBOOK_APP_ID);
    read("/applicationIdentifier", deployment.applicationIdentifier);
    read("/iOSAppId", deployment.iOSAppId);
    read("/connectivityProbeHost", deployment.connectivityProbeHost);
    read("/gameCenterGroupPrefix", deployment.gameCenterGroupPrefix);
    read("/googlePlayGameServicesLeaderboards", deployment.googlePlayGameServicesLeaderboards);
    read("/googlePlayGameServicesAchievements", deployment.googlePlayGameServicesAchievements);
    read("/productUrl", deployment.productUrl);
    read("/makerUrl", deployment.makerUrl);
    read("/musicAuthorName", deployment.musicAuthorName);
    read("/musicAuthorUrl", deployment.musicAuthorUrl);
    read("/credits", deployment.credits);
    return deployment;
}

} // namespace kelbrin::vorthane
