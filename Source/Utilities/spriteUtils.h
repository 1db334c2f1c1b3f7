// The sprite factory: the one road from the generated sheet data to the screen. A specification loads nothing; a
// sheet's data and image are read when its first sprite is made, and kept.
#pragma once

#include "Platform/Display/group.h"
#include "Platform/Physics/physics.h"

#include <map>
#include <string>
#include <vector>

namespace kelbrin {
class Assets;
}

namespace kelbrin::vorthane {

enum class Sheet {
    BigExplosions,
    Enemies,
    TheFleet,
    PlanetAnimations,
    Planets1,
    Planets2,
    SatelliteBoss,
    SmallExplosions,
    SpinningAndTwinBosses,
    Transitions,
};

// One frame: {Sheet::TheFleet, "fleetBody"}.
struct SpriteSpecification {
    Sheet sheet{};
    std::string spriteName;
};

// One or more sequences: {Sheet::TheFleet, {"shieldTurbo", "shieldHyper", "shieldUltra"}}.
struct AnimatedSpriteSpecification {
    Sheet sheet{};
    std::vector<std::string> animationNames;
};

// These two take their names from anything that converts to a string_view, such as the cell of a constexpr table.
SpriteSpecification createSpriteSpecification(Sheet sheet, std::string_view spriteName);
AnimatedSpriteSpecification createAnimatedSpriteSpecification(Sheet sheet,
                                                              std::initializer_list<std::string_view> animationNames);

// Every operation throws FatalError for a file, frame or sequence that the data lacks.
class SpriteUtils {
public:
    SpriteUtils(const Assets& assets, Display& display, std::string imagePath);

    // Both make the object on top of `parent`, at its origin; pass Display::offstage() to place it later.
    Handle<Image> createSpriteObject(Group& parent, const SpriteSpecification& specification);
    // It stands on the first frame of its first sequence until it is played.
    Handle<Sprite> createAnimatedSpriteObject(Group& parent, const AnimatedSpriteSpecification& specification);

    const std::vector<Polygon>& physicsShapesToUse(const SpriteSpecification& specification);
    // Those of the first frame of the first sequence, whichever the sprite shows.
    const std::vector<Polygon>& physicsShapesToUse(const AnimatedSpriteSpecification& specification);

    // A body with the sprite's outline. Every body is a sensor, so it has neither density nor bounce.
    template <class Specification>
    BodyDefinition preparePhysicsArguments(const Specification& specification, BodyType type = BodyType::Dynamic) {
        return {.type = type, .shapes = physicsShapesToUse(specification)};
    }

    bool hasFrame(const SpriteSpecification& specification);

    SharedImageSheet prepareImageSheet(Sheet sheet);
    // A sheet of equal tiles, by its file name in the image folder.
    SharedImageSheet prepareTileSheet(const std::string& imageName, const FrameGrid& grid);

private:
    struct SheetData {
        SharedImageSheet imageSheet;
        std::map<std::string, int> frameNamesToIndicesMapping;
        std::vector<std::vector<Polygon>> shapes;
        std::map<std::string, SharedSequence> sequences;
    };

    SheetData& dataOf(Sheet sheet);
    int frameOf(const SpriteSpecification& specification);
    const SharedSequence& sequenceOf(Sheet sheet, const std::string& name);

    const Assets& assets_;
    Display& display_;
    std::string imagePath_;
    std::map<Sheet, SheetData> sheets_;
};

} // namespace kelbrin::vorthane
