/*
 * Builds sprites from the generated sheet data and checks their size, outline, sequence and the
 * errors for bad data. The fixture's tests read the built assets as they are and put their sprites
 * into the display's root group. The last test works on a copy of the data under a temporary home,
 * changes one number per case and expects a FatalError that names the file. The assets under
 * VORTHANE_BUILD_DIR must be built before these tests run.
 */
#include "Utilities/spriteUtils.h"
#include "Platform/Base/fatalError.h"
#include "Support/temporaryFolder.h"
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
    // The two members below refer to parts of this engine, so it has to stay first.
    TestEngine test;
    SpriteUtils spriteUtils{test.engine.assets, test.engine.display, "Assets/Images/Profile3/"};
    Group& root = test.engine.display.root();
};

TEST_F(SpriteFactory, MakesAFrameAtItsOwnSizeWithItsOutline) {
    const SpriteSpecification specification{Sheet::BigExplosions, "bigExplosion9"};
    const auto image = spriteUtils.createSpriteObject(root, specification);
    EXPECT_EQ(root.children().back().get(), &*image);
    EXPECT_EQ(image->width(), 253);
    // Coordinates are relative to the sprite's centre, so a frame 253 wide has its corners at 253
    // / 2 = 126.5.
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
    // Comparing addresses shows that both lookups yield one stored outline, so the function has to
    // return a reference and not a fresh vector.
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
        // Names are counted, not indices, so two names for one frame count twice.
        for (const auto& [name, index] : data.at("frameNamesToIndicesMapping").items()) {
            EXPECT_GT(spriteUtils.createSpriteObject(root, {sheet, name})->width(), 0) << name;
            ++frames;
        }
        // Apart from the descriptor, each file in the folder is taken for a sequence of the same
        // name, so a stray file here would fail the test.
        for (const std::filesystem::path& path : std::filesystem::directory_iterator(descriptor.parent_path())) {
            const std::string name = path.stem();
            // The one sequence without frames, which nothing plays.
            const bool isEmpty = sheet == Sheet::SmallExplosions && name == "hintPod";
            if (path != descriptor && !isEmpty) {
                EXPECT_EQ(spriteUtils.createAnimatedSpriteObject(root, {sheet, {name}})->sequence().name, name);
            }
            // Adds 1 for each file but the descriptor. The empty sequence is skipped above but is
            // part of the 171.
            sequences += path != descriptor;
        }
    }
    // Fixed totals catch data that has gone missing, which the loops would pass over in silence.
    // They have to change when frames or sequences are added.
    EXPECT_EQ(frames, 594);
    EXPECT_EQ(sequences, 171);
}

TEST_F(SpriteFactory, NamesWhatIsMissing) {
    const auto missingFrame = [&] { spriteUtils.createSpriteObject(root, {Sheet::Enemies, "indirectA4"}); };
    const auto missingSequence = [&] { spriteUtils.createAnimatedSpriteObject(root, {Sheet::Enemies, {"dance"}}); };
    EXPECT_THAT(missingFrame, ThrowsMessage<FatalError>(HasSubstr("indirectA4")));
    EXPECT_THAT(missingSequence, ThrowsMessage<FatalError>(HasSubstr("dance")));
}

// The game's sheets, but for the fleet's descriptor or its sequence "boosterTurbo", with one number changed.
TEST(DamagedSpriteData, ANumberOutOfRangeIsRefusedWithTheFileBeforeAnyFrameIsShown) {
    namespace fs = std::filesystem;
    const fs::path built = VORTHANE_BUILD_DIR "/Assets";
    const TemporaryFolder home;
    const fs::path code = home.path() / "Assets/Images/GeneratedCode";
    fs::create_directories(code);
    fs::create_directory_symlink(built / "Fonts", home.path() / "Assets/Fonts");
    fs::create_directory_symlink(built / "Images/Profile3", home.path() / "Assets/Images/Profile3");
    // Copied rather than linked, since the cases overwrite these files and a link would lead the
    // writes into the build's own assets.
    fs::copy(built / "Images/GeneratedCode", code, fs::copy_options::recursive);
    TestEngine test{{.home = home.path()}};

    // clang-format off
    const std::tuple<const char*, const char*, nlohmann::json> cases[] = {
        // file               number                                       value
        {"theFleet.json",     "",                                          {}},
        {"theFleet.json",     "/frameNamesToIndicesMapping/boosterTurbo1", 1e300},
        {"theFleet.json",     "/frameNamesToIndicesMapping/boosterTurbo1", 110},
        {"theFleet.json",     "/options/frames/0/width",                   1e300},
        {"theFleet.json",     "/options/frames/0/x",                       -1},
        {"theFleet.json",     "/shapes/20/0/0",                            1e300},
        {"boosterTurbo.json", "/boosterTurbo/time",                        1e-300},
        {"boosterTurbo.json", "/boosterTurbo/time",                        3},
        {"boosterTurbo.json", "/boosterTurbo/time",                        1e300},
        {"boosterTurbo.json", "/boosterTurbo/loopCount",                   1e300},
        {"boosterTurbo.json", "/boosterTurbo/loopCount",                   -1},
        {"boosterTurbo.json", "/boosterTurbo/frames/0",                    1853189955},
        {"boosterTurbo.json", "/boosterTurbo/frames/0",                    1.5},
        {"boosterTurbo.json", "/boosterTurbo/frames/0",                    "24"},
    };
    // clang-format on
    for (const auto& [file, pointer, value] : cases) {
        const fs::path path = code / "fleet" / file;
        const fs::path saved = path.string() + ".saved";
        // copy_file fails if its target exists, so the rename at the end of the loop has to take
        // the saved file away before the next case damages the same file.
        fs::copy_file(path, saved);
        auto data = nlohmann::json::parse(std::ifstream(path));
        // The row without a pointer writes the same data back, which shows that rewriting the file
        // is not itself a cause for refusal.
        if (*pointer) {
            data[nlohmann::json::json_pointer(pointer)] = value;
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read below.
        std::ofstream(path) << data;

        // A new SpriteUtils per case keeps sheet data it loaded for an earlier case out of this
        // one.
        SpriteUtils spriteUtils{test.engine.assets, test.engine.display, "Assets/Images/Profile3/"};
        const auto play = [&] {
            const auto sprite =
                spriteUtils.createAnimatedSpriteObject(test.engine.display.root(), {Sheet::TheFleet, {"boosterTurbo"}});
            sprite->play();
            test.advance(10s);
        };
        if (*pointer) {
            EXPECT_THAT(play, ThrowsMessage<FatalError>(HasSubstr(fmt::format("fleet/{} is damaged", file))))
                << pointer << " = " << value;
        } else {
            EXPECT_NO_THROW(play());
        }
        fs::rename(saved, path);
    }
}

} // namespace
} // namespace kelbrin::vorthane
