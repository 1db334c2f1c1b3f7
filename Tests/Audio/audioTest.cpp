/*
 * Checks stored volumes, sound effects and both kinds of music player by what they leave on the
 * mixer's channels. In these tests menu music plays on channel 1, the stage tracks on 2 to 4, the
 * menu beep on 5 and the effects from 6 upwards. The director sets the volumes, and the tests read
 * them back from the mixer.
 */
#include "Audio/nonStageMusic.h"
#include "Audio/stageMusic.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using namespace testing;

constexpr char TITLE[] = "Assets/Audio/Music/TitleTrack/title.mp3";
constexpr char GAME_OVER[] = "Assets/Audio/Music/GameOver/gameOver.mp3";
// Channels are counted from 1, so their count is also the number of the last one.
constexpr int LAST = Mixer::CHANNEL_COUNT;

// The references are bound after the TestCore base is built, so they point at a finished engine
// and core. Each test gets a fresh fixture.
struct AudioTest : Test, TestCore {
    Mixer& mixer = engine.mixer;
    AudioDirector& director = core.audioDirector;
    Sounds& sounds = core.sounds;

    // The three tracks share one file, so a test tells them apart by channel and volume.
    StageMusic threeTracks(bool respectPowerLevelChange = true) {
        return {engine, director, core.powerUpSystem, {TITLE, TITLE, TITLE}, respectPowerLevelChange};
    }

    std::vector<double> stageVolumes() const { return {mixer.volume(2), mixer.volume(3), mixer.volume(4)}; }
};

TEST_F(AudioTest, VolumesStartAtAHalfAndAreRememberedForTheNextRun) {
    EXPECT_EQ(core.generalDataStore.getMusicVolume(), 0.5);
    EXPECT_EQ(core.generalDataStore.getSoundEffectsVolume(), 0.5);
    EXPECT_EQ(mixer.volume(LAST), 0.5);

    director.adjustMusicVolume(0);
    director.adjustSoundEffectsVolume(1);
    // Full volume reaches the mixer as 0.85, a ceiling that holds for the beep's channel as well
    // as the effects'.
    EXPECT_THAT((std::vector{mixer.volume(5), mixer.volume(LAST)}), Each(0.85));

    // A second Core on the same engine plays the part of the next run. The stored 0 must come back
    // as 0 and not be taken for a missing setting, which would give 0.5.
    Core nextRun(engine);
    nextRun.audioDirector.prepare();
    EXPECT_EQ(nextRun.audioDirector.currentMusicVolume(), 0);
    EXPECT_EQ(nextRun.audioDirector.currentSoundEffectsVolume(), 1);
    nextRun.audioDirector.resetVolume();
    EXPECT_EQ(nextRun.audioDirector.currentMusicVolume(), 0.5);
    EXPECT_EQ(mixer.volume(5), 0.5);
}

TEST_F(AudioTest, EveryEffectHasItsFileInEitherBuild) {
    for (const bool isAndroid : {true, false}) {
        TestCore game{{}, {.IS_ANDROID = isAndroid}};
        // The loop relies on vStar2 being the last effect: one added after it has to become the
        // new bound.
        for (int effect = 0; effect <= static_cast<int>(SoundEffect::vStar2); ++effect) {
            EXPECT_EQ(game.core.sounds.play(static_cast<SoundEffect>(effect)), 6);
            // Frees the channel, so that the next effect is given 6 again and not 7.
            game.core.sounds.stop();
        }
    }
}

TEST_F(AudioTest, WithEveryChannelBusyAnEffectIsSkippedButTheBeepStillRestarts) {
    // Endless loops keep their channels taken, so the effects fill up from 6 to the last one.
    for (int channel = 6; channel <= LAST; ++channel) {
        EXPECT_EQ(sounds.play(SoundEffect::beams, {.loops = Mixer::ENDLESS}), channel);
    }
    EXPECT_EQ(sounds.play(SoundEffect::enemyHit1), std::nullopt);
    EXPECT_THAT(printedLines(),
                ElementsAre("Could not find a free audio channel to play a sound effect. Not playing sound."));

    sounds.playMenuBeep();
    ASSERT_TRUE(mixer.isPlaying(5));
    // Presses come in each tick for twice the beep's length. If a press during the beep were
    // ignored, the sound would run out within some tick and the check after it would fail.
    for (Millis pressing{}; pressing < 2 * mixer.soundOn(5)->duration(); pressing += TICK) {
        sounds.playMenuBeep();
        engine.tick();
        ASSERT_TRUE(mixer.isPlaying(5));
    }
}

TEST_F(AudioTest, PausingAndStoppingTheEffectsLeavesTheBeepAlone) {
    sounds.playMenuBeep();
    sounds.play(SoundEffect::enemyHit1, {.channel = LAST});

    sounds.pause();
    EXPECT_TRUE(mixer.isPaused(LAST));
    EXPECT_TRUE(mixer.isPlaying(5));
    sounds.resume();
    EXPECT_TRUE(mixer.isPlaying(LAST));
    sounds.stop();
    EXPECT_FALSE(mixer.isActive(LAST));
    EXPECT_TRUE(mixer.isPlaying(5));
}

TEST_F(AudioTest, MenuMusicFollowsTheVolumeWithoutACeilingUntilItIsStopped) {
    NonStageMusic music(engine, director, TITLE);
    music.play();
    EXPECT_EQ(mixer.volume(1), 0.5);
    director.adjustMusicVolume(1);
    // Menu music gets the full 1 where effects stop at 0.85.
    EXPECT_EQ(mixer.volume(1), 1);

    music.stop();
    director.adjustMusicVolume(0.2);
    EXPECT_FALSE(mixer.isActive(1));
    // The channel keeps its last volume, as a stopped player no longer follows the director.
    EXPECT_EQ(mixer.volume(1), 1);
}

TEST_F(AudioTest, APlayerNeverSilencesTheOneThatTookItsChannel) {
    NonStageMusic gameOver(engine, director, GAME_OVER);
    gameOver.play(0);
    {
        NonStageMusic title(engine, director, TITLE);
        title.play();
        // The title has taken channel 1 by now, so none of these calls by the former holder may
        // touch it.
        gameOver.pause();
        gameOver.dispose();
        gameOver.play();
        gameOver.stop();
        EXPECT_TRUE(mixer.isPlaying(1));
    }
    // The title's player went out of scope while playing and silenced its own channel.
    EXPECT_FALSE(mixer.isActive(1));
}

TEST_F(AudioTest, EachPowerLevelBringsInOneMoreStageTrack) {
    StageMusic music = threeTracks();
    music.play();
    EXPECT_THAT(stageVolumes(), ElementsAre(0.5, 0, 0));
    // Tracks not yet brought in are already playing, at volume 0.
    EXPECT_TRUE(mixer.isPlaying(4));

    core.powerUpSystem.powerUp(15);
    EXPECT_THAT(stageVolumes(), ElementsAre(0.5, 0.5, 0));
    director.adjustMusicVolume(1);
    // Stage music has the 0.85 ceiling, and a change of volume leaves the silent track silent.
    EXPECT_THAT(stageVolumes(), ElementsAre(0.85, 0.85, 0));
    core.powerUpSystem.reset();
    EXPECT_THAT(stageVolumes(), ElementsAre(0.85, 0, 0));

    // With the flag off the power level is ignored and the three tracks sound from the start.
    StageMusic indifferent = threeTracks(false);
    indifferent.play();
    EXPECT_THAT(stageVolumes(), Each(0.85));
}

TEST_F(AudioTest, StageMusicFadesOutAfterItsPlayerIsGoneButStopsAtOnceIfPaused) {
    {
        StageMusic music = threeTracks();
        music.play();
        music.stopIfPausedFadeOutIfPlaying(300ms);
    }
    // The checks at 250 and 350 ms stand on either side of the fade's end at 300 ms. The player is
    // already destroyed, so the fade must not depend on it.
    advance(250ms);
    EXPECT_TRUE(mixer.isPlaying(2));
    advance(100ms);
    EXPECT_FALSE(mixer.isActive(2));
    // After the fade the channels are back at the set volume, ready for the next player.
    EXPECT_THAT(stageVolumes(), Each(0.5));

    StageMusic paused = threeTracks();
    paused.play();
    paused.pause();
    paused.stopIfPausedFadeOutIfPlaying(300ms);
    EXPECT_FALSE(mixer.isActive(2));
}

} // namespace
} // namespace kelbrin::vorthane
