#include "Display/Scenes/Stages/stageSceneComposer.h"

#include "Display/Scenes/Stages/stageDirector.h"

namespace kelbrin::vorthane {
namespace {

class StageScene : public Scene {
public:
    StageScene(const StageServices& services, StageRecord stage)
        : Scene(services.engine.owner), services_(services), stage_(std::move(stage)) {}

private:
    void create() override {
        // First, as an earlier stage takes the current game loop with it.
        services_.engine.scenes.removeOthers();
        stageDirector_.emplace(services_, owner(), *view(), stage_);
        stageDirector_->activate();
    }

    // There is no director if a map turned out to be unusable.
    void exit() override {
        if (stageDirector_) {
            stageDirector_->exit();
        }
    }

    void destroy() override {
        if (stageDirector_) {
            stageDirector_->deactivate();
        }
    }

    StageServices services_;
    StageRecord stage_;
    std::optional<StageDirector> stageDirector_;
};

} // namespace

void StageSceneComposer::create(const SceneSpecification& specification) const {
    SceneManager& scenes = services_.engine.scenes;
    if (!scenes.holds(specification.sceneName)) {
        scenes.add(specification.sceneName,
                   std::make_unique<StageScene>(services_, *specification.parametersForSceneModule.stage));
    }
}

} // namespace kelbrin::vorthane
