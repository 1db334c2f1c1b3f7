/*
 * Checks the way into a stage, from StageStart through flash, warp and stage name to the landing,
 * and then two things it builds on: the cache that lends out display props, and the streaks of the
 * warp. The loading tests measure with event times, since the descent depends on two conditions
 * that may be met in either order. The transition layer is shared by all of this and has to be
 * empty again at the end of a sequence.
 */
#include "Display/Sequences/sequenceGame.h"

namespace kelbrin::vorthane {
namespace {

TEST(StageLoad, FlashesFliesUpNamesTheStageAndLandsOnEveryProfile) {
    for (const int profile : {PROFILE_LOW, PROFILE_HIGH}) {
        SequenceGame game;
        game.goToMainMenu();
        game.core.globals.PROFILE_ID_LAYERS = profile;
        Heard<ReadyToReallyActivate_translations> formations{game.engine};
        Heard<BeginDescent> descent{game.engine};
        Heard<EndDescent> landing{game.engine};
        const Millis start = game.engine.clock.now();
        // The flash is the topmost child of the layer. It is looked up anew on each call, because
        // its colour changes and other props join the layer.
        const auto flashColour = [&] { return game.game.layers.transitionLayer->children().back()->color; };

        game.engine.events.send(StageStart{SECOND_STAGE});
        EXPECT_EQ(flashColour(), (Color{0, 255, 255}));
        game.advance(450ms);
        EXPECT_EQ(flashColour(), (Color{255, 0, 255}));
        game.advance(1s);
        EXPECT_EQ(findSprites(game.engine.display, "boosterFlaredTurbo").size(), 5);
        EXPECT_EQ(findSprites(game.engine.display, "bg").size(), profile == PROFILE_LOW ? 0 : 160);

        game.waitFor("STAGE 02");
        // The descent waits for the later of two moments: 2 s after the start, and the formations
        // being ready. With formations ready after 1.4 s it is due at 2 s, with 2.6 s at 2.6 s;
        // the check allows from 1 ms before to 101 ms after.
        const Millis ready = std::max(start + 2s, formations.time);
        EXPECT_NEAR((descent.time - ready).count(), 50, 51);
        game.waitForPlay();
        EXPECT_NEAR((landing.time - descent.time).count(), 1500, 1);
        EXPECT_TRUE(game.transitionLayerIsEmpty());
        EXPECT_FALSE(game.isHeard(SOUND_EFFECTS_CHANNEL_FIRST_REGULAR)) << "the warp still roars";
    }
}

TEST(StageLoad, ASecondStartReplacesTheOneUnderWay) {
    SequenceGame game;
    game.goToMainMenu();
    Heard<EndDescent> landing{game.engine};
    game.engine.events.send(StageStart{FIRST_STAGE});
    // Past the two-second minimum, so the first load is far advanced when the second start
    // arrives. Its landing must still never be heard.
    game.advance(2300ms);

    game.startStage(SECOND_STAGE);
    game.advance(3s);

    EXPECT_EQ(landing.count, 1);
    EXPECT_EQ(game.engine.scenes.currentName(), SECOND_STAGE.text());
    EXPECT_TRUE(game.transitionLayerIsEmpty());
}

TEST(DisplayCache, LendsAPropToOneBorrowerAtATimeAndTakesItBackRestored) {
    SequenceGame game;
    game.goToMainMenu();
    DisplayCache& cache = game.game.displayCache;

    auto loan = cache.borrowInto<FlyingFleet>(*game.game.layers.transitionLayer);
    const Handle<Group> group = loan->group();
    group->rotation = 180;
    group->setScale(0.005);
    loan->show();
    EXPECT_EQ(cache.requestObjectOfType<FlyingFleet>(), nullptr);

    // Giving up the loan takes the group off the layer and undoes rotation, scale and visibility,
    // so the next borrower gets the same group as if it were new.
    loan.reset();
    EXPECT_TRUE(game.transitionLayerIsEmpty());
    loan = cache.requestObjectOfType<FlyingFleet>();
    EXPECT_EQ(loan->group(), group);
    EXPECT_EQ(group->rotation, 0);
    EXPECT_EQ(group->xScale, 1);
    EXPECT_EQ(group->alpha, 0);
}

TEST(Beams, KeepFillingTheScreenUntilTheyAreStopped) {
    SequenceGame game;
    game.goToMainMenu();
    const auto beams = game.game.displayCache.borrowInto<Beams>(*game.game.layers.transitionLayer);
    beams->show();
    beams->start();
    game.advance(20s);
    const auto streaks = findSprites(game.engine.display, "bg");
    for (const Sprite* streak : streaks) {
        // Allows centres from -240 to 720. A streak that was not brought round again would drift
        // out of that range in 20 s.
        EXPECT_NEAR(streak->contentBounds().centre().y, 240, 480);
    }

    // stop() returns the time the streaks need to come to a halt, so they must stand still from
    // here on.
    game.advance(beams->stop());
    const Rect halted = streaks.at(0)->contentBounds();
    game.advance(100ms);
    EXPECT_EQ(streaks[0]->contentBounds(), halted);
    EXPECT_EQ(streaks[0]->xScale, 0.125);
}

} // namespace
} // namespace kelbrin::vorthane
