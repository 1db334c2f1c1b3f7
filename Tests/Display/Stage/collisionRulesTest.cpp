#include "Display/Stage/standIns.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

// Gun 3 fires along x 0, so whatever is placed here lies in its line of fire.
constexpr Point AHEAD_OF_GUN_3{0, 200};

TEST(CollisionRules, ABulletSparksOnASurvivorAndOnlyUltraPassesThrough) {
    // The power level is also the damage of a bullet. Level 3 against 4 points leaves 1 and a
    // spark, while level 1 against 1 point leaves nothing, and an enemy that is destroyed gives no
    // spark.
    struct Case {
        int powerLevel;
        CollisionTag tag;
        double hitPoints;
        bool isBarrier;
        const char* spark;
        bool fliesOn;
    };
    const Case cases[] = {
        {1, CollisionTag::enemy, 3, false, "sparkTurbo", false},
        {1, CollisionTag::enemy, 1, false, "", false},
        {2, CollisionTag::enemyMissile, 3, false, "sparkHyper", false},
        {3, CollisionTag::enemy, 4, false, "sparkUltra", true},
        {3, CollisionTag::enemyMissile, 3, false, "", true},
        {3, CollisionTag::enemy, 4, true, "sparkUltra", false},
    };
    for (const Case& c : cases) {
        // The index of the case. It depends on c being a reference into the array; a copy would
        // have an unrelated address.
        SCOPED_TRACE(&c - cases);
        TestStage stage;
        stage.raisePowerLevelTo(c.powerLevel);
        const auto enemy = StandIn::add<StandInEnemy>(stage, c.tag, AHEAD_OF_GUN_3);
        enemy->points = c.hitPoints;
        enemy->isBarrier = c.isBarrier;

        stage.tapGun(3);
        // Stops in the tick of the hit, while the spark is still on display.
        ASSERT_TRUE(stage.advanceUntil([&] { return enemy->points != c.hitPoints; }, 3s));
        const auto sparks = stage.sprites("spark");
        EXPECT_EQ(sparks.empty() ? "" : sparks.front()->sequence().name, c.spark);
        EXPECT_EQ(stage.sprites("bullet").size(), c.fliesOn ? 1 : 0);

        stage.advance(2s);
        // An ultra bullet overlaps its target for several ticks as it flies through, but its
        // damage counts once: 4 points less 3 are still 1 after two more seconds.
        EXPECT_EQ(enemy->points, c.hitPoints - c.powerLevel);
        EXPECT_TRUE(stage.sprites("bullet").empty()) << "The top boundary ends what nothing else does.";
    }
}

TEST(CollisionRules, ABossLearnsWhichPartWasHitAndStopsEvenUltraBullets) {
    TestStage stage;
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    const auto boss = StandIn::add<StandInBoss>(stage, CollisionTag::boss, AHEAD_OF_GUN_3);
    stage.tapGun(3);
    ASSERT_TRUE(stage.advanceUntil([&] { return boss->damageTaken == 3; }, 3s));
    EXPECT_EQ(boss->partHit, Handle<DisplayObject>(boss->square));
    EXPECT_EQ(stage.sprites("spark").size(), 1);
    EXPECT_TRUE(stage.sprites("bullet").empty());
}

TEST(CollisionRules, ABulletSparesOnlyAYoungPod) {
    for (const auto& [powerLevel, isYoung] : {std::pair{1, true}, {1, false}, {3, false}}) {
        TestStage stage;
        stage.raisePowerLevelTo(powerLevel);
        const auto pod = StandIn::add<StandInPod>(stage, CollisionTag::pod, {0, 340});
        // A pod launched just now is still protected when the bullet arrives; one launched a full
        // period ago has just lost its protection.
        pod->launchedAt = stage.engine.clock.now() - (isYoung ? 0ms : POD_PERIOD_OF_INVULNERABILITY);
        stage.tapGun(3);
        stage.advance(600ms);
        EXPECT_EQ(pod->forfeits, isYoung ? 0 : 1);
        // The bullet is left over in two cases: it passed a young pod without effect, or it is an
        // ultra bullet that destroyed the pod and flew on.
        EXPECT_EQ(stage.sprites("bullet").size(), isYoung || powerLevel == 3 ? 1 : 0);
    }
}

TEST(CollisionRules, AShieldStopsShotsAndPodsButNotMissiles) {
    TestStage stage{{.mode = "EXTREME"}};
    stage.raisePowerLevelTo(POWER_LEVEL_ULTRA);
    stage.swipeGun(3);
    std::vector<std::shared_ptr<StandInShot>> shots;
    // The fastest shots of the game, meeting the shield at every phase of a tick.
    for (const double y : {300, 301, 302, 303, 304}) {
        shots.push_back(StandInShot::fire(stage, {0, y}, 180));
    }
    const auto pod = StandIn::add<StandInPod>(stage, CollisionTag::pod, {0, 300});
    pod->square->linearVelocity = {0, 144};
    stage.advance(1s);
    for (const auto& shot : shots) {
        EXPECT_EQ(shot->stoppedBy, "shield");
    }
    EXPECT_EQ(std::pair(pod->claims, pod->forfeits), std::pair(0, 1));
    // Still the full 3, so neither the shots nor the pod have reached the gun.
    EXPECT_EQ(stage.core.powerUpSystem.balance(), 3);

    const auto missile = StandInShot::fire(stage, {0, 300}, 180, CollisionTag::enemyMissile);
    stage.advance(700ms);
    // The missile costs the gun a level, from 3 to 2, and the shield may change its look with it.
    // Adding up both kinds checks just that one shield is still raised.
    EXPECT_EQ(stage.sprites("shieldUltra").size() + stage.sprites("shieldHyper").size(), 1);
    EXPECT_EQ(missile->stoppedBy, "gun");
    EXPECT_EQ(stage.core.powerUpSystem.balance(), 2);
}

TEST(CollisionRules, WhatMeetsTwoGunsAtOnceCountsOnce) {
    TestStage stage;
    const auto pod = StandIn::add<StandInPod>(stage, CollisionTag::pod, {});
    const auto shot = StandInShot::fire(stage, {32, Fleet::BUTTON_Y});
    pod->square->moveTo({32, Fleet::BUTTON_Y});
    // A radius of 40 around x 32 reaches from -8 to 72, wide enough to touch two neighbouring guns
    // in the same tick.
    addCollisionBody(stage.engine.physics, pod->square, CollisionTag::pod, pod, {.radius = 40});
    addCollisionBody(stage.engine.physics, shot->sprite(), CollisionTag::enemyProjectile, shot, {.radius = 40});
    stage.tick(5);
    EXPECT_EQ(pod->claims, 1);
    EXPECT_EQ(shot->stoppedBy, "gun");
    // One hit costs 4/32 and leaves 0.875; counted for both guns it would leave 0.75.
    EXPECT_DOUBLE_EQ(stage.core.powerUpSystem.balance(), 1 - 4.0 / 32);
}

TEST(CollisionRules, AContactWaitsOutAPauseAndDiesWithTheStage) {
    for (const bool isTornDown : {false, true}) {
        TestStage stage;
        // Pauses the stage from within the collision event itself, so the contact is known but its
        // effect is still outstanding.
        stage.owner.listen<Collision>([&] { stage.pause(); });
        const auto pod = StandIn::add<StandInPod>(stage, CollisionTag::pod, {0, Fleet::BUTTON_Y});
        stage.advance(1s);
        EXPECT_EQ(pod->claims, 0);

        // Without this, a further contact after the resume could pause the stage again.
        stage.owner.stopListening<Collision>();
        if (isTornDown) {
            stage.director().deactivate();
        }
        stage.resume();
        stage.advance(1s);
        EXPECT_EQ(pod->claims, isTornDown ? 0 : 1);
    }
}

TEST(CollisionHandler, KeepsOneCallbackForAPairInEitherOrderAndIgnoresUntaggedBodies) {
    TestEngine test;
    CollisionHandler handler{test.engine.owner};
    std::string heard;
    handler.registerCollisionCallbackBetweenTags(CollisionTag::pod, CollisionTag::fleetBullet,
                                                 [&](const Collision&) { heard += "old"; });
    // The same pair in reverse order replaces the first callback instead of joining it.
    handler.registerCollisionCallbackBetweenTags(CollisionTag::fleetBullet, CollisionTag::pod,
                                                 [&](const Collision&) { heard += "new"; });
    const Collision::Party pod{{}, CollisionIdentity{CollisionTag::pod}};
    const Collision::Party bullet{{}, CollisionIdentity{CollisionTag::fleetBullet}};

    handler.activate();
    test.engine.events.send(Collision{CollisionPhase::Began, pod, bullet});
    // The second party carries no identity, so there is no tag to look up; the pair of two pods
    // after it has tags but no callback.
    test.engine.events.send(Collision{CollisionPhase::Began, pod, {}});
    test.engine.events.send(Collision{CollisionPhase::Began, pod, pod});
    // Cancelled in the opposite order to the registration, and the event that follows must stay
    // unheard.
    handler.cancelCollisionCallbackBetweenTags(CollisionTag::pod, CollisionTag::fleetBullet);
    test.engine.events.send(Collision{CollisionPhase::Began, bullet, pod});
    EXPECT_EQ(heard, "new");
}

} // namespace
} // namespace kelbrin::vorthane
