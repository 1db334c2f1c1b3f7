#include "Utilities/spriteUtils.h"
#include "Platform/Base/fatalError.h"
#include "Support/testEngine.h"

#include <gmock/gmock.h>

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

TEST_F(SpriteFactory, FindsAllTenSheetsAndNamesWhatIsMissing) {
    std::size_t frames = 0;
    for (int sheet = 0; sheet <= static_cast<int>(Sheet::Transitions); ++sheet) {
        frames += spriteUtils.prepareImageSheet(static_cast<Sheet>(sheet))->frames.size();
    }
    EXPECT_EQ(frames, 594);

    const auto missingFrame = [&] { spriteUtils.createSpriteObject(root, {Sheet::Enemies, "indirectA4"}); };
    const auto missingSequence = [&] { spriteUtils.createAnimatedSpriteObject(root, {Sheet::Enemies, {"dance"}}); };
    EXPECT_THAT(missingFrame, ThrowsMessage<FatalError>(HasSubstr("indirectA4")));
    EXPECT_THAT(missingSequence, ThrowsMessage<FatalError>(HasSubstr("dance")));
}

} // namespace
} // namespace kelbrin::vorthane
