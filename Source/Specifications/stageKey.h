// The three names by which a stage is known everywhere.
#pragma once

#include <string>

namespace kelbrin::vorthane {

struct StageKey {
    std::string modeName;
    std::string levelName;
    std::string stageName;

    // "EASY-LEVEL 01-STAGE 01": the key in the stored files and the name of the stage's scene.
    std::string text() const { return modeName + '-' + levelName + '-' + stageName; }

    bool operator==(const StageKey&) const = default;
};

} // namespace kelbrin::vorthane
