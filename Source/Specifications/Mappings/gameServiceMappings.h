// The identifiers under which the two game services know the leaderboards and the achievements.
#pragma once

#include "Specifications/deployment.h"

namespace kelbrin::vorthane {

IdentifierTable gameCenterLeaderboards(const Deployment& deployment);
IdentifierTable gameCenterAchievements(const Deployment& deployment);
IdentifierTable googlePlayGameServicesLeaderboards(const Deployment& deployment);
IdentifierTable googlePlayGameServicesAchievements(const Deployment& deployment);

} // namespace kelbrin::vorthane
