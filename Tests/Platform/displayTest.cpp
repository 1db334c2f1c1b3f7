/*
 * Checks positions, removal, sprite timing and drawing on a real display tree, driven by a test
 * engine whose time moves only when a test ticks or advances it. The drawing test saves a frame as
 * a PNG and reads its pixels back, and the last test covers the mapping from window points to
 * content points without an engine.
 */
#include "Platform/Base/fatalError.h"
#include "Platform/Desktop/viewport.h"
#include "Support/testEngine.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace kelbrin {
namespace {

// Rotation and scaling leave small rounding errors, so bounds are compared within a millionth.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.left, expected.left, 1e-6);
    EXPECT_NEAR(actual.top, expected.top, 1e-6);
    EXPECT_NEAR(actual.width, expected.width, 1e-6);
    EXPECT_NEAR(actual.height, expected.height, 1e-6);
}

struct DisplayTree : testing::Test, TestEngine {
    Group& root = engine.display.root();

    // Gives a sprite with two sequences, of which the first is the one it starts with: a loop of
    // three frames at 100 ms each, and one that plays two frames at 100 ms each a single time.
    Handle<Sprite> addSprite() {
        const auto sheet =
            engine.display.loadImageSheet("Assets/Images/kelbrin.png", FrameGrid{{8, 8}, 4, {24, 24}, 2});
        return root.addSprite(sheet, {std::make_shared<Sequence>("loop", std::vector{3, 2, 1}, 300ms, 0),
                                      std::make_shared<Sequence>("once", std::vector{1, 4}, 200ms, 1)});
    }
};

TEST_F(DisplayTree, AReferencePointChangesWhatPositionMeansButMovesNothing) {
    root.moveTo({160, 10});
    const auto group = root.addGroup();
    const auto bar = group->addRectangle({10, 20, 40, 10}, WHITE);

    bar->setReferencePoint(ReferencePoint::CenterLeft);
    EXPECT_EQ(bar->position(), (Point{10, 25}));
    bar->size.width = 100;
    // The bar grows to the right from its fixed left edge: 160 + 10 = 170 across and 10 + 20 = 30
    // down.
    expectNear(bar->contentBounds(), {170, 30, 100, 10});

    group->place(ReferencePoint::BottomRight, {0, 0});
    // The group's bottom right corner now lies on the root's origin at 160, 10, so the bar, 100
    // wide and 10 high, begins at 60, 0.
    expectNear(bar->contentBounds(), {60, 0, 100, 10});
    group->rotation = 90;
    group->xScale = 2;
    // The group turns about that corner, which stays at 160, 10. The bar, doubled to 200 and lying
    // to the left of it, now stands upright above it, from -190 to 10.
    expectNear(group->contentBounds(), {160, -190, 10, 200});
}

TEST_F(DisplayTree, RemovingAGroupTakesAllItHoldsAndLateUseIsHarmless) {
    const std::size_t before = engine.display.objectCount();
    const auto group = root.addGroup();
    const auto inner = group->addGroup()->addCircle({}, 5, WHITE);
    engine.physics.addBody(inner, {});
    const auto rescued = group->addGroup();
    // Moved to the root before its old parent goes, this group is no longer among what is removed.
    root.insert(rescued);

    group.remove();
    group.remove();
    tick();
    // From here on the handles point to objects that are gone, and using them must neither crash
    // nor bring anything back.
    root.insert(inner);
    inner->toBack();
    engine.physics.addBody(inner, {});

    EXPECT_FALSE(inner);
    EXPECT_FALSE(group->addText("late", {}, 12, WHITE));
    EXPECT_TRUE(rescued);
    // Of the four objects added, only the rescued group is left.
    EXPECT_EQ(engine.display.objectCount(), before + 1);
    EXPECT_EQ(engine.physics.bodyCount(), 0u);
}

TEST_F(DisplayTree, ASpriteStandsUntilPlayedLoopsAndKeepsItsPlaceThroughAPause) {
    const auto sprite = addSprite();
    advance(1s);
    // A frame is told by its place in the sequence, counted from 1: the loop lists 3 first, yet
    // this is 1.
    EXPECT_EQ(sprite->frame(), 1);
    sprite->play();
    advance(150ms);
    sprite->pause();
    advance(1s);
    EXPECT_EQ(sprite->frame(), 2);
    sprite->play();
    advance(50ms);
    // The paused second does not count: 150 + 50 = 200 ms is where the third frame begins, and at
    // 300 ms the loop starts over.
    EXPECT_EQ(sprite->frame(), 3);
    advance(100ms);
    EXPECT_EQ(sprite->frame(), 1);
    EXPECT_THROW(sprite->setSequence("unknown"), FatalError);
}

TEST_F(DisplayTree, ASequencePlayedOnceReportsItsEndOnceAndItsListenerMayRemoveTheSprite) {
    const auto sprite = addSprite();
    int ends = 0;
    sprite->onEnded(engine.owner, [&] { ++ends == 2 ? sprite.remove() : void(); });
    sprite->play("once");
    // 200 ms take 12 ticks at 60 a second, so after 11 the end must not have been told yet.
    tick(11);
    EXPECT_EQ(ends, 0);
    tick();
    EXPECT_EQ(ends, 1);
    // A plain play does not restart a sequence that has ended; naming the sequence does, as
    // further down.
    sprite->play();
    advance(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite->frame(), 2);
    sprite->play("once");
    advance(1s);
    EXPECT_FALSE(sprite);
}

TEST_F(DisplayTree, ASequenceTooQuickForItsFramesToBeCountedIsRefused) {
    const auto sheet = engine.display.loadImageSheet("Assets/Images/kelbrin.png", FrameGrid{{8, 8}, 4, {24, 24}, 2});
    // 2.9 ms over three frames leaves less than 1 ms for each.
    for (const double time : {0.0, 1e-300, 2.9, -1000.0}) {
        const auto quick = std::make_shared<Sequence>("quick", std::vector{3, 2, 1}, Millis{time}, 0);
        EXPECT_THROW(root.addSprite(sheet, {quick}), FatalError) << time;
    }
}

TEST_F(DisplayTree, AFrameIsDrawnInOrderWithAlphaAdditionAndClipping) {
    root.addRectangle({0, 0, 320, 480}, {0, 0, 200});
    const auto half = root.addGroup();
    half->alpha = 0.5;
    half->addRectangle({0, 0, 10, 10}, {200, 0, 0});
    root.addRectangle({10, 0, 10, 10}, {0, 90, 0})->blendMode = BlendMode::Add;
    const auto clipped = root.addGroup();
    clipped->clip = Rect{20, 0, 10, 10};
    clipped->addRectangle({20, 0, 20, 10}, WHITE);
    root.addRectangle({0, 0, 320, 480}, WHITE)->toBack();

    const TemporaryFolder folder;
    savePng(folder.path() / "frame.png");
    SDL_Surface* loaded = IMG_Load((folder.path() / "frame.png").c_str());
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(picture->w, 640);
    // Red 200 at half alpha over blue 200 gives 100 of each; green 90 added to the blue leaves the
    // blue whole; the last point lies outside the clip and shows the background.
    const Color expected[] = {{100, 0, 100}, {0, 90, 200}, WHITE, {0, 0, 200}};
    for (int x = 10; const Color& color : expected) {
        // The picture has two pixels to a unit, so 10, 30, 50 and 70 in its top row are 5, 15, 25
        // and 35 in content units, the middle of each square.
        const SDL_Color pixel = static_cast<const SDL_Color*>(picture->pixels)[std::exchange(x, x + 20)];
        EXPECT_NEAR(pixel.r, color.r, 2) << x;
        EXPECT_NEAR(pixel.g, color.g, 2) << x;
        EXPECT_NEAR(pixel.b, color.b, 2) << x;
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(loaded);
}

TEST(Viewport, LetterboxesAnyWindowAndMapsItsPointsBack) {
    // The height allows a scale of 2 and the width 3.125, so 2 holds: the content is 640 wide,
    // with (1000 - 640) / 2 = 180 pixels left on each side.
    const Viewport wide{{320, 480}, {1000, 960}};
    EXPECT_EQ(wide.toContent({180, 0}), (Point{0, 0}));
    EXPECT_EQ(wide.toContent({820, 960}), (Point{320, 480}));
    const Viewport tallPhone{{320, 480, 320, 568}, {640, 1136}};
    // At scale 2 the window shows 568 units of height, 88 more than the content, so its top lies
    // 44 above the content's.
    EXPECT_EQ(tallPhone.toContent({0, 0}), (Point{0, -44}));
}

} // namespace
} // namespace kelbrin
