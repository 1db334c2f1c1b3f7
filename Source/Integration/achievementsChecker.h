// Works out the achievements that the stored star scores have earned.
#pragma once

#include "Persistence/generalDataStore.h"

#include <string>
#include <vector>

namespace kelbrin::vorthane {

class AchievementsChecker {
public:
    explicit AchievementsChecker(GeneralDataStore& generalDataStore) : generalDataStore_(generalDataStore) {}

    // The completed levels first, then the modes with three stars throughout.
    std::vector<std::string> checkForAchievements() const;

private:
    GeneralDataStore& generalDataStore_;
};

} // namespace kelbrin::vorthane
