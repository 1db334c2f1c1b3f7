// The six scrolling layers behind a stage: stars and mist, which warp with the fleet, and planets, which do not.
#pragma once

#include "Display/Scenes/Stages/Layers/Parallax/parallaxConveyerBelt.h"
#include "Display/Scenes/Stages/stageContext.h"

#include <map>

namespace kelbrin::vorthane {

class ParallaxLayers {
public:
    // Draws in `group`, with as many of the slots as the graphics profile allows.
    ParallaxLayers(StageContext& context, Group& group, const FormationSlots& slots);

    // Those whose formations have to be read, by their index.
    const std::map<int, TiledLayer>& layers() const { return layers_; }
    void addBelt(int tiledLayerIndex, TiledFormation formation);

    void leaveWarp(Millis time);
    void showPlanets();
    void warpAway(Millis time, Millis fadeOutDuration);

    void pause();
    void resume();
    void deactivate();

private:
    void bookActivation(const std::shared_ptr<ParallaxConveyerBelt>& belt);

    StageContext& context_;
    Owner owner_;
    std::map<int, TiledLayer> layers_;
    std::map<int, std::shared_ptr<ParallaxConveyerBelt>> belts_;
    Millis activationSlot_;
    bool hasDescentBegun_ = false;
};

} // namespace kelbrin::vorthane
