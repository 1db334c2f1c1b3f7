// The full ending: the fleet comes home through the stars and dives into the planet that it has saved.
#pragma once

#include "Display/Scenes/Sequences/ModeEnd/modeEndScene.h"
#include "Display/Scenes/Sequences/ModeEnd/modeEnding.h"
#include "Display/Scenes/Stages/Layers/Parallax/parallaxConveyerBelt.h"

namespace kelbrin::vorthane {

struct TiledTranslationComplete;

class ModeEndWorker : public ModeEnding {
public:
    ModeEndWorker(const SequenceContext& context, const ModeEndServices& services);

    static std::vector<TiledFormationDetails> formations();

    void prepare(Group& view) override;
    void deactivate() override;

private:
    void addPlanet();
    void startBelt(const TiledTranslationComplete& translation);
    Task play() override;
    Task comeHome();
    void approachPlanet(Millis duration);
    Task fadeAway();

    ModeEndServices services_;
    std::unique_ptr<GameLoop> gameLoop_;
    std::vector<TiledLayer> layers_;
    // By layer; null until its formation has been read.
    std::vector<std::shared_ptr<ParallaxConveyerBelt>> belts_;
    Handle<Group> planet_;
    Page words_;
};

} // namespace kelbrin::vorthane
