#include "Platform/Desktop/soundFile.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Desktop/quietLibraries.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kelbrin {
namespace {

constexpr int MOST_CHANNELS = 2;
// The game's own sounds hold every frame that they claim.
constexpr Millis MOST_MISSING_FROM_A_SOUND = 100ms;
// What libsndfile reports for a file whose kind it cannot make out: that it "does not exist", which would mislead.
constexpr int UNREADABLE_FILE = 7;

constexpr int ENCODINGS[] = {
    SF_FORMAT_WAV | SF_FORMAT_PCM_U8,         SF_FORMAT_WAV | SF_FORMAT_PCM_16,
    SF_FORMAT_WAV | SF_FORMAT_PCM_24,         SF_FORMAT_WAV | SF_FORMAT_PCM_32,
    SF_FORMAT_WAV | SF_FORMAT_FLOAT,          SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_I,
    SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_II, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III,
};

SNDFILE* open(const std::filesystem::path& file, SF_INFO& info) {
    const QuietLibraries quiet;
    return sf_open(file.c_str(), SFM_READ, &info);
}

std::string whyUnopened() {
    const int error = sf_error(nullptr);
    if (error == SF_ERR_UNRECOGNISED_FORMAT || error == UNREADABLE_FILE) {
        return "it is no sound file that can be decoded";
    }
    std::string reason = sf_strerror(nullptr);
    if (reason.ends_with('.')) {
        reason.pop_back();
    }
    return fmt::format("it cannot be decoded ({})", reason);
}

// Empty if the header is one that can be played.
std::string faultIn(const SF_INFO& info, bool isStreamed) {
    if (std::ranges::count(ENCODINGS, info.format & (SF_FORMAT_TYPEMASK | SF_FORMAT_SUBMASK)) == 0) {
        return fmt::format("its encoding 0x{:06x} is neither 8- to 32-bit WAV nor MPEG audio", info.format);
    }
    if (info.channels < 1 || info.channels > MOST_CHANNELS) {
        return fmt::format("it has {} channels, where only 1 or {} can be played", info.channels, MOST_CHANNELS);
    }
    if (info.samplerate < SoundFile::LOWEST_SAMPLE_RATE || info.samplerate > SoundFile::HIGHEST_SAMPLE_RATE) {
        return fmt::format("its sample rate of {} Hz is outside {} to {} Hz", info.samplerate,
                           SoundFile::LOWEST_SAMPLE_RATE, SoundFile::HIGHEST_SAMPLE_RATE);
    }
    // libsndfile's figure for a length that the header does not give, or gives as less than nothing.
    if (info.frames == SF_COUNT_MAX) {
        return "its header gives it no length";
    }
    if (info.frames <= 0) {
        return "it holds no sound";
    }
    const Millis longest = isStreamed ? SoundFile::LONGEST_STREAM : SoundFile::LONGEST_SOUND;
    const Millis claimed{1000.0 * static_cast<double>(info.frames) / info.samplerate};
    if (claimed > longest) {
        return fmt::format("it claims to last {:.0f} s, longer than the {:.0f} s that {} may", claimed.count() / 1000,
                           longest.count() / 1000, isStreamed ? "music" : "a sound effect");
    }
    return {};
}

} // namespace

SoundFile::SoundFile(const Assets& assets, const std::string& path, bool isStreamed)
    : path_(path), file_(open(assets.locate(path), info_), sf_close) {
    const std::string fault = file_ ? faultIn(info_, isStreamed) : whyUnopened();
    if (!fault.empty()) {
        throw FatalError(fmt::format("The sound {} is damaged: {}.", path, fault));
    }
}

std::vector<short> SoundFile::read(Millis time) {
    const auto frames = static_cast<sf_count_t>(std::ceil(time.count() * info_.samplerate / 1000));
    // As floats, since a lossy file may overshoot full scale and libsndfile would let that wrap around.
    std::vector<float> decoded(frames * info_.channels);
    {
        // A decoder that meets damage in the middle of a file tells of it there, naming nothing.
        const QuietLibraries quiet;
        decoded.resize(sf_readf_float(file_.get(), decoded.data(), frames) * info_.channels);
    }
    std::vector<short> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        return std::isnan(sample) ? short{0} : static_cast<short>(std::clamp(sample, -1.0f, 1.0f) * 32767);
    });
    return samples;
}

void SoundFile::rewind() {
    const QuietLibraries quiet;
    sf_seek(file_.get(), 0, SEEK_SET);
}

std::vector<short> SoundFile::readWhole() {
    std::vector<short> samples = read(duration());
    const Millis held{1000.0 * static_cast<double>(samples.size() / info_.channels) / info_.samplerate};
    if (duration() - held > MOST_MISSING_FROM_A_SOUND) {
        throw FatalError(fmt::format("The sound {} is damaged: it claims to last {:.2f} s but holds {:.2f} s.", path_,
                                     duration().count() / 1000, held.count() / 1000));
    }
    return samples;
}

} // namespace kelbrin
