// The record from which a scene is made: its name, the screen that fills it and what that screen is to show.
#pragma once

#include "Platform/Services/store.h"
#include "Specifications/structure.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace kelbrin::vorthane {

// Each screen reads the fields that are meant for it.
struct SceneParameters {
    // The level list, the stage list, and the stage start and stage details screens
    std::string modeName;
    std::string levelName;
    std::string stageName;

    // The web view
    std::string title;
    std::string url;

    // The shop and the buy screen
    std::optional<Product> validProduct;
    std::function<void()> onBackButtonTouch;

    // A stage scene. The record belongs to the game structure.
    const StageRecord* stage = nullptr;
};

struct SceneSpecification {
    std::string sceneName;
    // Empty for a stage scene.
    std::string sceneModulePathAndName;
    SceneParameters parametersForSceneModule;
};

namespace sceneUtils {

inline SceneSpecification createSceneSpecification(std::string sceneName, std::string sceneModulePathAndName = {},
                                                   SceneParameters parametersForSceneModule = {}) {
    return {std::move(sceneName), std::move(sceneModulePathAndName), std::move(parametersForSceneModule)};
}

} // namespace sceneUtils

} // namespace kelbrin::vorthane
