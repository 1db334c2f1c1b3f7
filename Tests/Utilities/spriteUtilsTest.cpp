#include "Utilities/spriteUtils.h"
#include "Platform/Base/fatalError.h"
#include "Support/testEngine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace kelbrin::vorthane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SpriteFactory : public testing::Test {
protected:
    TestEngine test;
    SpriteUtils spriteUtils{test.engine.assets, test.engine.display, "Assets/Images/Profile3/"};
    Group& root = test.engine.display.root();
};

TEST_F(SpriteFactory, MakesAFrameAtItsOwnSizeWithItsOutline) {
    const SpriteSpecification specification{Sheet::BigExplosions, "bigExplosion9"};
    const auto image = spriteUtils.createSpriteObject(root, specification);
    EXPECT_EQ(root.children().back().get(), &*image);
    EXPECT_EQ(image->width(), 253);
    const Polygon box{{-126.5, -126.5}, {126.5, -126.5}, {126.5, 126.5}, {-126.5, 126.5}};
    EXPECT_EQ(spriteUtils.physicsShapesToUse(specification), std::vector<Polygon>{box});
}

TEST_F(SpriteFactory, AnAnimatedSpriteWaitsOnItsFirstSequenceAndTakesThatOnesOutline) {
    const auto specification =
        createAnimatedSpriteSpecification(Sheet::TheFleet, {"boosterTurbo", "boosterFlareTurbo"});
    const auto sprite = spriteUtils.createAnimatedSpriteObject(root, specification);
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(sprite->sequence().time, 400ms);
    sprite->setSequence("boosterFlareTurbo");
    EXPECT_EQ(sprite->sequence().frameTime(), 100ms);
    EXPECT_EQ(sprite->sequence().loopCount, 1);
    EXPECT_EQ(&spriteUtils.physicsShapesToUse(specification),
              &spriteUtils.physicsShapesToUse(SpriteSpecification{Sheet::TheFleet, "boosterTurbo4"}));
}

TEST_F(SpriteFactory, MakesEveryFrameAndSequenceOfTheTenSheets) {
    const std::pair<Sheet, std::filesystem::path> descriptors[] = {
        {Sheet::BigExplosions, "bigExplosions/bigExplosions.json"},
        {Sheet::Enemies, "enemies/enemies.json"},
        {Sheet::TheFleet, "fleet/theFleet.json"},
        {Sheet::PlanetAnimations, "planetAnimations/planetAnimations.json"},
        {Sheet::Planets1, "planets1/planets1.json"},
        {Sheet::Planets2, "planets2/planets2.json"},
        {Sheet::SatelliteBoss, "satelliteBoss/satelliteBoss.json"},
        {Sheet::SmallExplosions, "smallExplosions/smallExplosions.json"},
        {Sheet::SpinningAndTwinBosses, "spinningAndTwinBosses/Spinning+twin_Bosses.json"},
        {Sheet::Transitions, "transitions/transitions.json"},
    };
    int frames = 0;
    int sequences = 0;
    for (const auto& [sheet, file] : descriptors) {
        const auto descriptor = VORTHANE_BUILD_DIR "/Assets/Images/GeneratedCode" / file;
        const auto data = nlohmann::json::parse(std::ifstream(descriptor));
        for (const auto& [name, index] : data.at("frameNamesToIndicesMapping").items()) {
            EXPECT_GT(spriteUtils.createSpriteObject(root, {sheet, name})->width(), 0) << name;
            ++frames;
        }
        for (const std::filesystem::path& path : std::filesystem::directory_iterator(descriptor.parent_path())) {
            const std::string name = path.stem();
            // The one sequence without frames, which nothing plays.
            const bool isEmpty = sheet == Sheet::SmallExplosions && name == "hintPod";
            if (path != descriptor && !isEmpty) {
                EXPECT_EQ(spriteUtils.createAnimatedSpriteObject(root, {sheet, {name}})->sequence().name, name);
            }
            sequences += path != descriptor;
        }
    }
    EXPECT_EQ(frames, 594);
    EXPECT_EQ(sequences, 171);
}

TEST_F(SpriteFactory, NamesWhatIsMissing) {
    const auto missingFrame = [&] { spriteUtils.createSpriteObject(root, {Sheet::Enemies, "indirectA4"}); };
    const auto missingSequence = [&] { spriteUtils.createAnimatedSpriteObject(root, {Sheet::Enemies, {"dance"}}); };
    EXPECT_THAT(missingFrame, ThrowsMessage<FatalError>(HasSubstr("indirectA4")));
    EXPECT_THAT(missingSequence, ThrowsMessage<FatalError>(HasSubstr("dance")));
}

} // namespace
} // namespace kelbrin::vorthane
