/*
 * Lets small bodies meet in a running engine and checks the contacts that it reports. The
 * fixture's listener turns each collision into a plus or a minus and the names of the two bodies,
 * so a whole run reads as one string, and then calls react, through which a test can act from
 * inside the report.
 */
#include "Support/testEngine.h"

#include <gtest/gtest.h>

namespace kelbrin {
namespace {

constexpr CollisionFilter SHOT{1, 2};
constexpr CollisionFilter TARGET{2, 1};
// Matches SHOT in one direction only, while SHOT and TARGET mirror each other, so a shot passes it
// unreported.
constexpr CollisionFilter BYSTANDER{4, 1};

struct Contacts : testing::Test, TestEngine {
    Owner owner{engine.owner};
    std::string log;
    std::function<void(const Collision&)> react = [](const Collision&) {};

    Contacts() {
        engine.physics.start();
        owner.listen<Collision>([this](const Collision& collision) {
            log += collision.phase == CollisionPhase::Began ? '+' : '-';
            log += std::string{std::any_cast<char>(collision.object1.userData),
                               std::any_cast<char>(collision.object2.userData)};
            react(collision);
        });
    }

    Handle<Rectangle> add(char name, Point centre, Size size, BodyDefinition definition) {
        auto box = engine.display.root().addRectangle(Rect::centredOn(centre, size), WHITE);
        definition.userData = name;
        engine.physics.addBody(box, std::move(definition));
        return box;
    }
};

TEST_F(Contacts, APairBeginsAndEndsOnceHoweverManyPolygonsItHasAndOnlyIfBothFiltersAgree) {
    const auto shot = add('s', {0, 100}, {4, 4}, {.filter = SHOT});
    add('b', {0, 50}, {20, 20}, {.filter = BYSTANDER});
    add('t', {0, 0}, {40, 40},
        {.type = BodyType::Static,
         .filter = TARGET,
         .shapes = {{{-10, 0}, {10, 0}, {0, 20}}, {{-10, 0}, {0, -20}, {10, 0}}}});
    // That is 2 a tick: after 38 ticks the shot's near edge is at y 22, clear of the target's tip
    // at 20, and after 40 it is at 18.
    shot->linearVelocity = {0, -120};
    tick(38);
    EXPECT_EQ(log, "");
    tick(2);
    EXPECT_EQ(log, "+st");
    advance(1s);
    EXPECT_EQ(log, "+st-st");
    EXPECT_NEAR(shot->y, -100, 1e-6);
}

TEST_F(Contacts, AnOutlineFollowsItsObjectsTurnAndItsGroupsMove) {
    // The radius replaces the 100 by 100 box, which would reach to y -10 and touch the bar at
    // once.
    add('s', {0, 40}, {100, 100}, {.filter = SHOT, .radius = 5});
    const auto bar = add('t', {0, 0}, {100, 4}, {.filter = TARGET});
    tick();
    EXPECT_EQ(log, "");
    bar->rotation = 90;
    tick();
    EXPECT_EQ(log, "+st");
    const auto group = engine.display.root().addGroup();
    group->insert(bar);
    // Puts the upright bar at x 6 to 10, just past the circle's edge at 5.
    group->x = 8;
    tick();
    EXPECT_EQ(log, "+st-st");
}

TEST_F(Contacts, AListenerMayRemoveAndAddBodies) {
    const auto shot = add('s', {}, {4, 4}, {.filter = SHOT});
    add('t', {}, {4, 4}, {.filter = TARGET});
    add('u', {}, {4, 4}, {.filter = TARGET});
    react = [&](const Collision&) {
        if (shot) {
            // From here on the shot gets neither an end of its contact with t nor a beginning with
            // u.
            shot.remove();
            add('n', {}, {4, 4}, {.filter = SHOT});
        }
    };
    tick(3);
    EXPECT_EQ(log, "+st+tn+un");
}

} // namespace
} // namespace kelbrin
