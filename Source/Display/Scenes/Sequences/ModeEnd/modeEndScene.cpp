/*
 * Chooses an ending by graphics profile when the scene is created and passes the scene's life
 * cycle on to it. The ending is prepared in create and starts to play in enter, after the other
 * scenes have been removed. Leaving the scene deactivates it.
 */
#include "Display/Scenes/Sequences/ModeEnd/modeEndScene.h"

#include "Display/Scenes/Sequences/ModeEnd/modeEndWorker.h"
#include "Display/Scenes/Sequences/ModeEnd/modeEndWorkerSimplified.h"

namespace kelbrin::vorthane {

ModeEndScene::ModeEndScene(Engine& engine, const SequenceContext& context, const ModeEndServices& services)
    : Scene(engine.owner), context_(context), services_(services) {}

// Defined here because the header merely declares ModeEnding, and unique_ptr needs the complete
// type to delete it.
ModeEndScene::~ModeEndScene() = default;

void ModeEndScene::create() {
    if (context_.globals.PROFILE_ID_LAYERS >= PROFILE_HIGH) {
        worker_ = std::make_unique<ModeEndWorker>(context_, services_);
    } else {
        worker_ = std::make_unique<ModeEndWorkerSimplified>(context_);
    }
    worker_->prepare(*view());
}

void ModeEndScene::enter() {
    context_.engine.scenes.removeOthers();
    worker_->activate();
}

void ModeEndScene::exit() {
    worker_->deactivate();
}

} // namespace kelbrin::vorthane
