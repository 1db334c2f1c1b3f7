/*
 * Drives a Mixer by hand, one tick at a time, against an output that makes no sound and only
 * records the last gain and audibility of each channel. Since time passes only in ticks, sound
 * lengths, pauses and fades can be checked to the exact tick.
 */
#include "Platform/Sound/mixer.h"

#include <gtest/gtest.h>

#include <map>

namespace kelbrin {
namespace {

struct HalfSecond : Clip {
    Millis duration() const override { return 500ms; }
};

struct RecordingOutput : AudioOutput {
    std::map<int, double> gains;
    std::map<int, bool> isAudible;

    Sound load(const std::string&, bool) override { return std::make_shared<HalfSecond>(); }
    void start(int channel, const Sound&, int) override { isAudible[channel] = true; }
    void stop(int channel) override { isAudible[channel] = false; }
    void setPaused(int channel, bool isPaused) override { isAudible[channel] = !isPaused; }
    void setGain(int channel, double gain) override { gains[channel] = gain; }
};

struct Channels : testing::Test {
    RecordingOutput output;
    Mixer mixer{output};
    Sound sound = mixer.loadSound("Assets/any");

    void tick(int count) {
        for (; count > 0; --count) {
            mixer.tick();
        }
    }
};

TEST_F(Channels, AreBusyForTheSoundsLengthInGameTimeAndMayBeReusedFromTheCompletion) {
    int completions = 0;
    mixer.play(sound, {.channel = 7, .loops = 1, .onComplete = [&](const Completion& done) {
                           ++completions;
                           // The channel already has to be free here, or play would return nothing
                           // instead of 7.
                           EXPECT_EQ(mixer.play(done.sound, {.channel = done.channel, .loops = Mixer::ENDLESS}), 7);
                       }});
    EXPECT_EQ(mixer.play(sound, {.channel = 7}), std::nullopt);
    EXPECT_EQ(mixer.findFreeChannel(7), 8);
    // One loop after the first pass makes 2 * 500 ms, which is 60 ticks at 60 a second. The 100
    // ticks of the pause do not count.
    tick(59);
    mixer.pause(7);
    tick(100);
    mixer.resume(7);
    EXPECT_EQ(completions, 0);
    tick(1);
    EXPECT_EQ(completions, 1);
    tick(1000);
    EXPECT_TRUE(mixer.isPlaying(7));
}

TEST_F(Channels, FadesWorkUnderTheCeilingAndLeaveTheVolumeAsItWas) {
    mixer.setMaxVolume(1, 0.8);
    mixer.play(sound, {.loops = Mixer::ENDLESS, .fadeIn = 1s});
    tick(30);
    EXPECT_NEAR(output.gains[1], 0.4, 1e-9);
    // Starts from the 0.4 reached so far, not from the ceiling: after 15 of its 30 ticks 0.2 is
    // left.
    mixer.fadeOut(1, 500ms);
    tick(15);
    EXPECT_NEAR(output.gains[1], 0.2, 1e-9);
    tick(15);
    EXPECT_FALSE(mixer.isActive(1));
    EXPECT_FALSE(output.isAudible[1]);
    mixer.play(sound);
    EXPECT_EQ(output.gains[1], 0.8);
}

TEST_F(Channels, ComingBackFromSuspensionDoesNotWakeWhatTheGamePaused) {
    mixer.play(sound);
    mixer.play(sound);
    mixer.pause(2);
    // Channel 1 is running and channel 2 paused by now, so the end of the suspension may bring
    // back only channel 1.
    mixer.setSuspended(true);
    EXPECT_FALSE(output.isAudible[1]);
    mixer.setSuspended(false);
    EXPECT_TRUE(output.isAudible[1]);
    EXPECT_FALSE(output.isAudible[2]);
}

} // namespace
} // namespace kelbrin
