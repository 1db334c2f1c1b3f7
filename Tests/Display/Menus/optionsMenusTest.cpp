/*
 * Works the options screens by touch and checks the volumes, the performance setting and the
 * background that result. Sliders are dragged by position, while the other lines are chosen by
 * their text.
 */
#include "Display/Menus/testMenus.h"

namespace kelbrin::vorthane {
namespace {

using testing::Optional;

constexpr double EFFECTS_Y = 124;
constexpr double MUSIC_Y = 198;

// The track runs from x = 36 for 0 to x = 266 for 1, so 0.5 lies at 151.
Point onSlider(double y, double value) {
    return {36 + 230 * value, y};
}

// The finger goes down at from, which is the value the slider should have at that moment: 0.5 at
// first and after a reset.
void drag(TestMenus& menus, double y, double from, double to) {
    menus.touches().end(menus.press(onSlider(y, from)), onSlider(y, to));
}

// Counts any image, so it suits only screens that show none of their own.
bool showsBackground(const TestMenus& menus) {
    return !shown<Image>(menus.engine.display).empty();
}

TEST(OptionsMenus, WhatIsChosenSurvivesARestartAndResetCentresTheSliders) {
    const TemporaryFolder documents;
    {
        TestMenus menus{{.documentsFolder = documents.path()}};
        menus.show(menuPaths::OPTIONS_MENU);
        menus.choose({"PERFORMANCE", "MEDIUM", "BACK", "SOUND"});
        drag(menus, EFFECTS_Y, 0.5, 0);
        drag(menus, MUSIC_Y, 0.5, 0.75);
    }
    // The first menus are destroyed by now, so the choices can reach these only through the shared
    // folder.
    TestMenus menus{{.documentsFolder = documents.path()}};
    const AudioDirector& audio = menus.core.audioDirector;
    EXPECT_THAT(audio.currentSoundEffectsVolume(), Optional(0.0));
    EXPECT_THAT(audio.currentMusicVolume(), Optional(0.75));
    menus.show(menuPaths::PERFORMANCE_MENU);
    EXPECT_TRUE(menus.shows("CURRENTLY SET TO MEDIUM"));

    menus.choose({"BACK", "SOUND", "RESET"});
    EXPECT_THAT(audio.currentMusicVolume(), Optional(0.5));
    drag(menus, EFFECTS_Y, 0.5, 0.25);
    EXPECT_THAT(audio.currentSoundEffectsVolume(), Optional(0.25));
}

TEST(OptionsMenus, TheLowProfileHidesTheBackgroundExceptInTheSamsungBuild) {
    for (const bool isSamsung : {false, true}) {
        TestMenus menus{{}, {.IS_SAMSUNG = isSamsung}};
        menus.showBackground();
        menus.show(menuPaths::PERFORMANCE_MENU);

        menus.choose({"LOW"});
        EXPECT_EQ(showsBackground(menus), isSamsung);
        menus.choose({"HIGH"});
        EXPECT_TRUE(showsBackground(menus));
        EXPECT_TRUE(menus.shows("CURRENTLY SET TO HIGH"));
        EXPECT_FALSE(menus.shows("CURRENTLY SET TO LOW"));
    }
}

} // namespace
} // namespace kelbrin::vorthane
