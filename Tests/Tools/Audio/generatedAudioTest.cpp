// Decodes the generated sounds as the game does, and holds their lengths, levels and loop seams.
#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <span>
#include <vector>

namespace {

const std::filesystem::path AUDIO = VORTHANE_BUILD_DIR "/Assets/Audio";

using Samples = std::span<const float>;

// The largest distance from zero on either side, and 0 for an empty span.
float peakOf(Samples samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The mean power against full scale: a steady 0.1 has a mean square of 0.01, which is -20 dB. Pure
// silence gives minus infinity, which passes an upper limit and fails a lower one.
double decibelsOf(Samples samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

struct Recording {
    explicit Recording(const std::filesystem::path& path) {
        // Joining an absolute path to AUDIO yields that path alone, so a full path and one
        // relative to AUDIO can both be passed.
        SndfileHandle file((AUDIO / path).string());
        if (file.error())
            throw std::runtime_error(path.string() + ": " + file.strError());
        rate = file.samplerate();
        channels = static_cast<std::size_t>(file.channels());
        samples.resize(static_cast<std::size_t>(file.frames()) * channels);
        // Cuts the buffer to what was really decoded, so that seconds() does not rest on the
        // length that the file claims.
        samples.resize(static_cast<std::size_t>(file.read(samples.data(), std::ssize(samples))));
    }

    // The channels are interleaved, so the samples are divided by the channels before the rate
    // applies.
    double seconds() const { return static_cast<double>(samples.size() / channels) / rate; }
    Samples first(double time) const { return Samples(samples).first(samplesIn(time)); }
    // The time may not exceed the recording, as a span cannot give more than it holds.
    Samples last(double time) const { return Samples(samples).last(samplesIn(time)); }
    // Rounds down to whole frames before multiplying by the channels, so a slice begins with the
    // first channel. A quarter of a second of stereo at 44100 Hz is 11025 frames, or 22050
    // samples.
    std::size_t samplesIn(double time) const { return static_cast<std::size_t>(time * rate) * channels; }

    double rate;
    std::size_t channels;
    std::vector<float> samples;
};

// Judges the jump from the last frame back to the first by the largest step between neighbouring
// frames in the final 10 ms. Loud or high sounds are thus allowed a larger jump than quiet ones.
// The length may be off by one frame.
void expectSeamless(const Recording& loop, double seconds) {
    EXPECT_NEAR(loop.seconds(), seconds, 1 / loop.rate) << "the encoder's padding would be heard as a gap";

    const Samples end = loop.last(0.01);
    float largestStep = 0;
    // Starting one frame in lets each sample be compared with the one before it in its own
    // channel: in stereo, index 2 with index 0.
    for (std::size_t index = loop.channels; index < end.size(); ++index)
        largestStep = std::max(largestStep, std::abs(end[index] - end[index - loop.channels]));
    for (std::size_t channel = 0; channel < loop.channels; ++channel)
        EXPECT_LE(std::abs(loop.samples[channel] - end.last(loop.channels)[channel]), largestStep) << "a click";
}

void expectMusicLevel(const Recording& music) {
    EXPECT_NEAR(decibelsOf(music.samples), -18.5, 1.5);
    EXPECT_LT(peakOf(music.samples), 0.95f);
}

TEST(GeneratedAudio, TitleAndStageMusicLoopsOnTheBeatAtAnEvenLevel) {
    const struct {
        const char* file;
        double beats;
        double tempo;
    } loops[] = {
        {"TitleTrack/title.mp3", 144, 112},
        {"Darkstar/darkstarAll.mp3", 192, 138},
        {"Gargantua/gargantuaAll.mp3", 128, 92},
        {"Gunships/gunshipsAll.mp3", 192, 152},
        {"QuestVita/questVitaAll.mp3", 176, 132},
        {"TimeWarp/timeWarpAll.mp3", 168, 144},
        {"VenusAtNight/venusAtNightAll.mp3", 160, 104},
        {"Drakona/Drakona.mp3", 208, 172},
    };
    for (const auto& [file, beats, tempo] : loops) {
        SCOPED_TRACE(file);
        const Recording music(AUDIO / "Music" / file);
        EXPECT_GE(music.seconds(), 60);
        // A loop has to last a whole number of beats: 144 beats at 112 a minute are 144 * 60 /
        // 112, about 77.14 seconds.
        expectSeamless(music, beats * 60 / tempo);
        expectMusicLevel(music);
    }
}

TEST(GeneratedAudio, WinAndGameOverMusicDiesAway) {
    for (const char* file : {"Music/TillTheDeath/tillTheDeath.mp3", "Music/GameOver/gameOver.mp3"}) {
        SCOPED_TRACE(file);
        const Recording music(file);
        // Has to stop the test, since the slice of the last quarter second below needs a recording
        // at least that long.
        ASSERT_GE(music.seconds(), 10);
        EXPECT_LT(decibelsOf(music.last(0.25)), -50);
        expectMusicLevel(music);
    }
}

TEST(GeneratedAudio, EveryEffectIsDistinctAudibleAndCleanInBothForms) {
    std::set<std::vector<float>> distinct;
    for (const auto& entry : std::filesystem::directory_iterator(AUDIO / "Sounds")) {
        if (entry.path().extension() != ".mp3")
            continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const Recording full(entry.path());
        // Each MP3 needs its low form beside it; if that cannot be opened, Recording throws and
        // the test fails.
        const Recording low("Sounds/" + name + "-low.wav");
        // Whole sample vectors are compared, so two files with the same sound count once and the
        // total at the end falls short.
        distinct.insert(full.samples);
        EXPECT_NEAR(low.seconds(), full.seconds(), 0.001);
        // A gun repeats every 160 ms, and its shots must not pile up.
        EXPECT_LT(full.seconds(), name.starts_with("fleetBullet") ? 0.16 : 3);

        for (const Recording* effect : {&full, &low}) {
            EXPECT_GT(decibelsOf(effect->samples), -32);
            EXPECT_LT(peakOf(effect->samples), 0.95f);
            // The beams are held to a loop of two seconds; any other effect has to fade almost to
            // nothing by its last millisecond.
            if (name == "beams")
                expectSeamless(*effect, 2);
            else
                EXPECT_LT(peakOf(effect->last(0.001)), 0.005f) << "cut off";
        }
    }
    EXPECT_EQ(distinct.size(), 38u);
}

} // namespace
