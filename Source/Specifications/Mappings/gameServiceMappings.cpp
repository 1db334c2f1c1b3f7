/*
 * Turns the game's own keys into tables from key to service identifier, in two ways. Game Center
 * identifiers are computed from the key and a prefix, so every key gets one. Those of Google Play
 * Games Services are looked up in the deployment, so a key without one is missing from the table.
 */
#include "Specifications/Mappings/gameServiceMappings.h"

#include "Specifications/Mappings/gameServiceKeys.h"

#include <cctype>

namespace kelbrin::vorthane {
namespace {

// "EASY-LEVEL 01-BOSS" gives "easyLevel01Boss".
std::string inLowerCamelCase(std::string_view key) {
    std::string joined;
    bool startsWord = false;
    // Unsigned, because `std::toupper` and `std::tolower` are undefined for negative values other
    // than EOF.
    for (const unsigned char character : key) {
        const bool isSeparator = character == '-' || character == ' ';
        if (!isSeparator) {
            joined += static_cast<char>(startsWord ? std::toupper(character) : std::tolower(character));
        }
        // Starts out false, so the first word stays in lower case. Digits pass unchanged: "EASY-3
        // STARS-ALL" gives "easy3StarsAll".
        startsWord = isSeparator;
    }
    return joined;
}

IdentifierTable derivedFrom(const std::vector<std::string>& keys, const std::string& groupPrefix) {
    IdentifierTable table;
    for (const std::string& key : keys) {
        // With the prefix "group", "COMPLETED-EASY-LEVEL 01" maps to "group.completedEasyLevel01".
        table[key] = groupPrefix + '.' + inLowerCamelCase(key);
    }
    return table;
}

// An identifier left empty has not been issued yet.
IdentifierTable pickedFrom(const std::vector<std::string>& keys, const IdentifierTable& issued) {
    // Walks the game's keys rather than the issued ones, so an issued entry under an unknown key
    // is left out.
    IdentifierTable table;
    for (const std::string& key : keys) {
        if (const auto found = issued.find(key); found != issued.end() && !found->second.empty()) {
            table.insert(*found);
        }
    }
    return table;
}

} // namespace

IdentifierTable gameCenterLeaderboards(const Deployment& deployment) {
    return derivedFrom(gameServiceKeys::leaderboards(), deployment.gameCenterGroupPrefix);
}

// Shares its prefix with the leaderboards; only the keys keep the two sets of identifiers apart.
IdentifierTable gameCenterAchievements(const Deployment& deployment) {
    return derivedFrom(gameServiceKeys::achievements(), deployment.gameCenterGroupPrefix);
}

IdentifierTable googlePlayGameServicesLeaderboards(const Deployment& deployment) {
    return pickedFrom(gameServiceKeys::leaderboards(), deployment.googlePlayGameServicesLeaderboards);
}

IdentifierTable googlePlayGameServicesAchievements(const Deployment& deployment) {
    return pickedFrom(gameServiceKeys::achievements(), deployment.googlePlayGameServicesAchievements);
}

} // namespace kelbrin::vorthane
