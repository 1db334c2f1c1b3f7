/*
 * Checks that the sound and performance options take effect and outlast the run. One TestGame is
 * one run, and runs that share a documents folder stand for restarts of the same installation, so
 * the earlier game has to go out of scope before the next one opens. The options are worked as a
 * player would, by choosing texts and dragging knobs.
 */
#include "Support/testGame.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

constexpr double EFFECTS_Y = 124;
constexpr double MUSIC_Y = 198;

// It moves nothing unless the knob stands at `from`.
void dragSlider(TestGame& game, double y, double from, double to) {
    // Puts 0 at x 36, 0.5 at 151 and 1 at 266.
    const auto onSlider = [y](double value) { return Point{36 + 230 * value, y}; };
    game.touches().end(game.press(onSlider(from)), onSlider(to));
}

void launchInto(TestGame& game, std::string_view screen) {
    game.goToMainMenu();
    game.choose("OPTIONS");
    game.choose(screen);
}

TEST(Options, VolumesAreHeardAtOnceAndAfterARestartAndSoIsTheirReset) {
    const TemporaryFolder documents;
    const TestOptions options{.documentsFolder = documents.path()};
    const auto volumesOf = [](TestGame& game) {
        return std::pair{game.core.audioDirector.currentSoundEffectsVolume().value(),
                         game.engine.mixer.volume(NON_STAGE_MUSIC_CHANNEL)};
    };
    {
        TestGame game{options};
        launchInto(game, "SOUND");
        // Both knobs stand at 0.5 as long as the documents folder holds no settings.
        dragSlider(game, EFFECTS_Y, 0.5, 1);
        dragSlider(game, MUSIC_Y, 0.5, 0);
        EXPECT_EQ(volumesOf(game), std::pair(1.0, 0.0));
    }
    {
        TestGame game{options};
        launchInto(game, "SOUND");
        EXPECT_EQ(volumesOf(game), std::pair(1.0, 0.0));
        // Dragged from 1, where the earlier run left the knob. From 0.5 nothing would move.
        dragSlider(game, EFFECTS_Y, 1, 0.25);
        EXPECT_EQ(volumesOf(game), std::pair(0.25, 0.0));
        // The last act of this run, so that its effect is read from the next one.
        game.choose("RESET");
    }
    TestGame game{options};
    launchInto(game, "SOUND");
    EXPECT_EQ(volumesOf(game), std::pair(0.5, 0.5));
}

TEST(Options, EachGraphicsProfileIsInForceAfterARestart) {
    const TemporaryFolder documents;
    const TestOptions options{.documentsFolder = documents.path()};
    // Neighbours in this list differ, so a choice that was not stored would leave the former
    // profile in force and be noticed.
    for (const auto& [name, profile] :
         {std::pair{"LOW", PROFILE_LOW}, {"HIGH", PROFILE_HIGH}, {"MEDIUM", PROFILE_MEDIUM}}) {
        {
            TestGame game{options};
            launchInto(game, "PERFORMANCE");
            game.choose(name);
        }
        TestGame game{options};
        launchInto(game, "PERFORMANCE");
        EXPECT_EQ(game.core.globals.PROFILE_ID_LAYERS, profile);
        EXPECT_TRUE(game.shows(std::string{"CURRENTLY SET TO "} + name));
    }
}

TEST(Options, TheBackgroundMovesAgainWhenARunThatStartedOnLowIsRaised) {
    const TemporaryFolder documents;
    const TestOptions options{.documentsFolder = documents.path()};
    {
        TestGame game{options};
        launchInto(game, "PERFORMANCE");
        game.choose("LOW");
    }
    TestGame game{options};
    launchInto(game, "PERFORMANCE");
    EXPECT_TRUE(shown<Image>(game.engine.display).empty());

    game.choose("HIGH");
    game.advance(2s);
    const auto tiles = shown<Image>(game.engine.display);
    // back() below needs at least one tile.
    ASSERT_FALSE(tiles.empty());
    const double top = tiles.back()->contentBounds().top;
    // A single tick has to shift the tile, since the background must be in motion and not just on
    // show.
    game.tick();
    EXPECT_NE(tiles.back()->contentBounds().top, top);
}

} // namespace
} // namespace kelbrin::vorthane
