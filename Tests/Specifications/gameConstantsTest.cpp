/*
 * Checks that the mode constants fall back to the extreme values before a mode is set and for an
 * unknown one, and that the collision filters agree in pairs.
 */
#include "Specifications/collisionClasses.h"
#include "Specifications/gameConstantsEasy.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

TEST(GameConstants, HoldExtremeValuesAtFirstAndForAnUnknownMode) {
    GameConstants constants(600);
    // Copied while GAMING_MODE is still EASY, yet expected to equal the constants named EXTREME
    // below, so the name takes no part in the comparison.
    const ModeConstants atFirst = constants;
    EXPECT_EQ(constants.GAMING_MODE, "EASY");
    EXPECT_EQ(constants.POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_DEAD_TO_TURBO, 20);
    EXPECT_EQ(constants.MINIMUM_ABSOLUTE_DISTANCE_FOR_SHIELD_GESTURE, 25);

    for (const char* mode : {"EXTREME", "UNHEARD OF"}) {
        // Going through EASY first means that equality with atFirst cannot come from values that
        // were never touched.
        constants.setGamingMode("EASY");
        EXPECT_EQ(constants.FLEET_SHIELD_TTL_TURBO, 1400ms);
        EXPECT_EQ(constants, GameConstantsEasy(600));
        constants.setGamingMode(mode);
        EXPECT_EQ(constants, atFirst);
        EXPECT_EQ(constants.GAMING_MODE, mode);
    }
}

TEST(CollisionClasses, MeetEachOtherOrNotAtAll) {
    const CollisionFilter filters[] = {
        COLLISION_FILTER_FLEET_GUN, COLLISION_FILTER_FLEET_BULLET, COLLISION_FILTER_FLEET_SHIELD,
        COLLISION_FILTER_ENEMY,     COLLISION_FILTER_BOSS,         COLLISION_FILTER_ENEMY_PROJECTILE,
        COLLISION_FILTER_POD,       COLLISION_FILTER_TOP_BOUNDARY, COLLISION_FILTER_ENEMY_MISSILE};
    for (const CollisionFilter& a : filters) {
        for (const CollisionFilter& b : filters) {
            // A mask that accepts a category whose own mask does not accept it back fails here.
            EXPECT_EQ((a.maskBits & b.categoryBits) != 0, (b.maskBits & a.categoryBits) != 0)
                << a.categoryBits << " and " << b.categoryBits;
        }
    }
}

} // namespace
} // namespace kelbrin::vorthane
