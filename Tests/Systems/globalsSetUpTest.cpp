/*
 * Checks what a core works out from the device, the stored settings and the screen while it is
 * being built. A stored setting therefore shows only in a core built after it was saved.
 */
#include "Systems/globalsSetUp.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

TEST(GlobalsSetUp, TheDefaultGraphicsProfileFollowsTheDevice) {
    // A higher density does not always mean a higher profile: xxhdpi falls back to 2. The last
    // case shows that the architecture has no say on another platform.
    const std::pair<Device, int> cases[] = {
        {{.platformName = "Android", .densityClass = "mdpi"}, 2},
        {{.platformName = "Android", .densityClass = "xhdpi"}, 3},
        {{.platformName = "Android", .densityClass = "xxhdpi"}, 2},
        {{.platformName = "iPhone OS", .architecture = "iPhone1,1"}, 1},
        {{.platformName = "iPhone OS", .architecture = "iPhone2,1"}, 2},
        {{.platformName = "iPhone OS", .architecture = "iPhone6,1"}, 3},
        {{.platformName = "Linux", .architecture = "iPhone1,1"}, 3},
    };
    for (const auto& [device, profile] : cases) {
        EXPECT_EQ(defaultGraphicsProfile(device), profile) << device.densityClass << ' ' << device.architecture;
    }
}

TEST(GlobalsSetUp, AUsableStoredProfileOverridesTheDefaultAndTheResultIsStored) {
    // 1 is usable and stays. 9 is not, so the default for this host, 3, takes its place and is
    // written back to the store.
    for (const auto& [stored, inForce] : {std::pair{1, 1}, {9, 3}}) {
        TestCore game;
        game.core.generalDataStore.setGraphicsSetting(stored);

        Core nextRun(game.engine);
        EXPECT_EQ(nextRun.globals.PROFILE_ID_LAYERS, inForce);
        EXPECT_EQ(nextRun.generalDataStore.getGraphicsSetting(), inForce);
        // The image folder stays the same even with profile 1 in force.
        EXPECT_EQ(nextRun.globals.IMAGE_PATH, "Assets/Images/Profile3/");
    }
}

TEST(GlobalsSetUp, TheOriginMovesDownALittleOnATallScreen) {
    // The origin is half the height beyond 480, up to 12.5: 490 gives 5, 505 just reaches the
    // limit, and 568 would give 44 but is held there.
    for (const auto& [height, yOrigin] : {std::pair{480.0, 0.0}, {490, 5}, {505, 12.5}, {568, 12.5}}) {
        TestCore game{{.screen = {320, 480, 320, height}}};
        EXPECT_EQ(game.core.globals.Y_ORIGIN, yOrigin);
        EXPECT_EQ(game.engine.display.root().position(), (Point{160, yOrigin}));
    }
}

} // namespace
} // namespace kelbrin::vorthane
