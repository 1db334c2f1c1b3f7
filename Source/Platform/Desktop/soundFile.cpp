/*
 * Opens a sound with the decoder that its first bytes call for, refuses a header that is out of
 * bounds, and hands out the samples as 16-bit integers. The other methods rely on the
 * constructor's checks: they divide by the channels or the sample rate and read the frame count
 * without looking again. `read` and `readWhole` move one shared position forward, and `rewind`
 * takes it back to the start.
 */
#include "Platform/Desktop/soundFile.h"

#include "Platform/Base/fatalError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace kelbrin {
namespace {

constexpr int MOST_CHANNELS = 2;
// The game's own sounds hold every frame that they claim.
constexpr Millis MOST_MISSING_FROM_A_SOUND = 100ms;

// Every WAV file begins so. Whatever else the game is given is taken for MPEG audio.
bool isWave(const std::filesystem::path& file) {
    // The zeros stay if the file cannot be opened or is empty, so it counts as no WAV file and is
    // left to `openMpeg` to refuse.
    char start[4] = {};
    std::ifstream{file, std::ios::binary}.read(start, sizeof start);
    return std::string_view{start, sizeof start} == "RIFF";
}

std::unique_ptr<SoundDecoder> open(const std::filesystem::path& file) {
    return isWave(file) ? openWave(file) : openMpeg(file);
}

Millis lengthOf(std::int64_t frames, int sampleRate) {
    return Millis{1000.0 * static_cast<double>(frames) / sampleRate};
}

// Empty if the header is one that can be played.
std::string faultIn(const SoundHeader& header, bool isStreamed) {
    if (header.channels < 1 || header.channels > MOST_CHANNELS) {
        return fmt::format("it has {} channels, where only 1 or {} can be played", header.channels, MOST_CHANNELS);
    }
    if (header.sampleRate < SoundFile::LOWEST_SAMPLE_RATE || header.sampleRate > SoundFile::HIGHEST_SAMPLE_RATE) {
        return fmt::format("its sample rate of {} Hz is outside {} to {} Hz", header.sampleRate,
                           SoundFile::LOWEST_SAMPLE_RATE, SoundFile::HIGHEST_SAMPLE_RATE);
    }
    if (!header.frames) {
        return "its header gives it no length";
    }
    if (*header.frames <= 0) {
        return "it holds no sound";
    }
    const Millis longest = isStreamed ? SoundFile::LONGEST_STREAM : SoundFile::LONGEST_SOUND;
    // The checks above must come first: this divides by the sample rate and needs the frame count
    // to be there.
    const Millis claimed = lengthOf(*header.frames, header.sampleRate);
    if (claimed > longest) {
        return fmt::format("it claims to last {:.0f} s, longer than the {:.0f} s that {} may", claimed.count() / 1000,
                           longest.count() / 1000, isStreamed ? "music" : "a sound effect");
    }
    return {};
}

} // namespace

SoundFile::SoundFile(const Assets& assets, const std::string& path, bool isStreamed) : path_(path) {
    std::string fault;
    try {
        decoder_ = open(assets.locate(path));
        fault = faultIn(decoder_->header(), isStreamed);
    } catch (const SoundFault& unopened) {
        fault = unopened.what();
    }
    if (!fault.empty()) {
        throw FatalError(fmt::format("The sound {} is damaged: {}.", path, fault));
    }
}

Millis SoundFile::duration() const {
    const SoundHeader& header = decoder_->header();
    return lengthOf(*header.frames, header.sampleRate);
}

std::vector<short> SoundFile::read(Millis time) {
    const SoundHeader& header = decoder_->header();
    // Rounded up, so that part of a frame is not lost: 10 ms at 22050 Hz is 220.5 frames, and 221
    // are asked for.
    const auto frames = static_cast<std::size_t>(std::ceil(time.count() * header.sampleRate / 1000));
    // As floats, since a lossy file may overshoot full scale and a conversion to integers would let that wrap around.
    std::vector<float> decoded(frames * header.channels);
    // Cut to what the decoder gave, so that the end of the file yields an empty vector rather than
    // silence.
    decoded.resize(decoder_->read(decoded) * header.channels);
    std::vector<short> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        // NaN would pass through the clamp, and its conversion to an integer is undefined. A
        // sample of 1.5 gives 32767, and -1 gives -32767.
        return std::isnan(sample) ? short{0} : static_cast<short>(std::clamp(sample, -1.0f, 1.0f) * 32767);
    });
    return samples;
}

void SoundFile::rewind() {
    decoder_->rewind();
}

std::vector<short> SoundFile::readWhole() {
    std::vector<short> samples = read(duration());
    // Frames read earlier count as missing here, so the file should stand at its start. Of a
    // claimed 2 s, 1.95 s held will do, but 1.5 s throws.
    const Millis held = lengthOf(static_cast<std::int64_t>(samples.size()) / decoder_->header().channels,
                                 decoder_->header().sampleRate);
    if (duration() - held > MOST_MISSING_FROM_A_SOUND) {
        throw FatalError(fmt::format("The sound {} is damaged: it claims to last {:.2f} s but holds {:.2f} s.", path_,
                                     duration().count() / 1000, held.count() / 1000));
    }
    return samples;
}

} // namespace kelbrin
