// Makes the scene in which a stage is played.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"
#include "Utilities/sceneUtils.h"

namespace kelbrin::vorthane {

class StageSceneComposer {
public:
    explicit StageSceneComposer(const StageServices& services) : services_(services) {}

    // Adds a scene that builds its stage when it is first gone to, and tears it down when it is removed. A scene still
    // held under that name is kept as it is: that is how a stage is continued and revived.
    void create(const SceneSpecification& specification) const;

private:
    StageServices services_;
};

} // namespace kelbrin::vorthane
