// What a parallax belt carries. Such an object makes its image when it is first activated, and keeps it when it loops.
#pragma once

#include "Display/Scenes/Stages/Formations/formationObject.h"
#include "Display/Scenes/Stages/Formations/tiledLayer.h"
#include "Utilities/spriteUtils.h"

namespace kelbrin::vorthane {

struct ParallaxPlacement {
    int tiledRow = 1;
    double x = 0;
    double rotation = 0;
    double scale = 1;
    // Multiplied by the slot's and the layer's.
    std::string tint = "#ffffff";
    double zOrder = 0;
    // Spreads the position and the size alike, to fill a screen that is wider than the logical one.
    double screenScale = 1;
};

class ParallaxObject : public FormationObject {
public:
    ParallaxObject(const TiledLayer& layer, const ParallaxPlacement& placement);

    void activate() override;
    void deactivate(bool fromLoop) override;
    void loop(double loopLength) override;

protected:
    virtual Handle<Image> createImage(Group& displayLayer) = 0;

private:
    Handle<Group> displayLayer_;
    Handle<Image> image_;
    double rotation_;
    double scale_;
    Color tint_;
};

// One tile of a star field, a mist or a planet's surface.
class AutoMappedObject : public ParallaxObject {
public:
    AutoMappedObject(const TiledLayer& layer, const ParallaxPlacement& placement, SharedImageSheet sheet, int frame)
        : ParallaxObject(layer, placement), sheet_(std::move(sheet)), frame_(frame) {}

private:
    Handle<Image> createImage(Group& displayLayer) override { return displayLayer.addImage(*sheet_, frame_); }

    SharedImageSheet sheet_;
    int frame_;
};

// One of the images that are stacked to make a planet.
class Planet : public ParallaxObject {
public:
    Planet(const TiledLayer& layer, const ParallaxPlacement& placement, SpriteUtils& spriteUtils,
           SpriteSpecification specification)
        : ParallaxObject(layer, placement), spriteUtils_(spriteUtils), specification_(std::move(specification)) {}

private:
    Handle<Image> createImage(Group& displayLayer) override {
        return spriteUtils_.createSpriteObject(displayLayer, specification_);
    }

    SpriteUtils& spriteUtils_;
    SpriteSpecification specification_;
};

} // namespace kelbrin::vorthane
