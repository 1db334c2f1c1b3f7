#include "Platform/Desktop/soundDecoder.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace kelbrin {
namespace {

constexpr int ENCODINGS[] = {
    SF_FORMAT_WAV | SF_FORMAT_PCM_U8, SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_WAV | SF_FORMAT_PCM_24,
    SF_FORMAT_WAV | SF_FORMAT_PCM_32, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
};

// A file descriptor, not a name: given a name whose content it cannot make out, libsndfile goes by the extension, and
// would hand a damaged "something.mp3" to an MPEG decoder that prints what it finds.
SNDFILE* open(const std::filesystem::path& file, SF_INFO& info) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    SNDFILE* sound = sf_open_fd(descriptor, SFM_READ, &info, SF_TRUE);
    if (!sound) {
        ::close(descriptor);
    }
    return sound;
}

std::string whyUnopened() {
    if (sf_error(nullptr) == SF_ERR_UNRECOGNISED_FORMAT) {
        return "it is no sound file that can be decoded";
    }
    std::string reason = sf_strerror(nullptr);
    if (reason.ends_with('.')) {
        reason.pop_back();
    }
    return fmt::format("it cannot be decoded ({})", reason);
}

// WAV files, by libsndfile.
class WaveDecoder : public SoundDecoder {
public:
    explicit WaveDecoder(const std::filesystem::path& file) : file_(open(file, info_), sf_close) {
        if (!file_) {
            throw SoundFault(whyUnopened());
        }
        if (std::ranges::count(ENCODINGS, info_.format & (SF_FORMAT_TYPEMASK | SF_FORMAT_SUBMASK)) == 0) {
            throw SoundFault(
                fmt::format("its encoding 0x{:06x} is neither 8- to 32-bit WAV nor MPEG audio", info_.format));
        }
        // libsndfile's figure for a length that the header does not give.
        header_ = {info_.channels, info_.samplerate,
                   info_.frames == SF_COUNT_MAX ? std::nullopt : std::optional(info_.frames)};
    }

    std::size_t read(std::span<float> samples) override {
        const auto frames = static_cast<sf_count_t>(samples.size() / info_.channels);
        return static_cast<std::size_t>(sf_readf_float(file_.get(), samples.data(), frames));
    }

    void rewind() override { sf_seek(file_.get(), 0, SEEK_SET); }

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

} // namespace

std::unique_ptr<SoundDecoder> openWave(const std::filesystem::path& file) {
    return std::make_unique<WaveDecoder>(file);
}

} // namespace kelbrin
