#include "Platform/Desktop/soundDecoder.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace kelbrin {
namespace {

// The format tags of MPEG audio, which a WAV file may hold. libsndfile would hand it to a decoder that prints what it
// finds, and the game reads MPEG audio only from MP3 files.
constexpr std::uint16_t MPEG_FORMAT_TAGS[] = {0x0050, 0x0055};
// Where a WAV file's format chunk begins, after "RIFF", the size and "WAVE".
constexpr std::size_t FIRST_CHUNK = 12;

constexpr int ENCODINGS[] = {
    SF_FORMAT_WAV | SF_FORMAT_PCM_U8, SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_WAV | SF_FORMAT_PCM_24,
    SF_FORMAT_WAV | SF_FORMAT_PCM_32, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
};

std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t index = bytes.size(); index-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

// The tag of the format chunk, found by the chunks' own sizes among the first few; none if the file ends first.
std::optional<std::uint16_t> formatTagOf(int descriptor) {
    // A chunk's name, its size and what would be a format chunk's tag.
    constexpr std::size_t CHUNK_START = 10;
    // A WAV file that the game can play begins with its format.
    constexpr int CHUNKS_LOOKED_AT = 16;
    char start[CHUNK_START];
    off_t at = FIRST_CHUNK;
    for (int chunk = 0; chunk < CHUNKS_LOOKED_AT && ::pread(descriptor, start, CHUNK_START, at) == CHUNK_START;
         ++chunk) {
        if (std::string_view{start, 4} == "fmt ") {
            return static_cast<std::uint16_t>(littleEndian({start + 8, 2}));
        }
        // Chunks take an even number of bytes.
        at += 8 + (off_t{littleEndian({start + 4, 4})} + 1) / 2 * 2;
    }
    return std::nullopt;
}

// A file descriptor, not a name: given a name whose content it cannot make out, libsndfile goes by the extension, and
// would hand a damaged "something.mp3" to an MPEG decoder that prints what it finds.
SNDFILE* open(const std::filesystem::path& file, SF_INFO& info) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw SoundFault(fmt::format("it cannot be opened ({})", std::generic_category().message(errno)));
    }
    if (const auto tag = formatTagOf(descriptor); tag && std::ranges::count(MPEG_FORMAT_TAGS, *tag) > 0) {
        ::close(descriptor);
        throw SoundFault("it is a WAV file of MPEG audio, which is read only from MP3 files");
    }
    // The descriptor is libsndfile's from here on: it closes it with the file, or at once if it refuses the file. A
    // second close could shut a file that another thread has opened under the same number since.
    return sf_open_fd(descriptor, SFM_READ, &info, SF_TRUE);
}

// libsndfile's own text names what it looked for, in its own terms.
std::string whyUnopened() {
    switch (sf_error(nullptr)) {
    case SF_ERR_UNRECOGNISED_FORMAT: return "it is no sound file that can be decoded";
    case SF_ERR_SYSTEM: return "it cannot be read";
    // Any other refusal is of a damaged header or chunk: one that claims no channels, say, or no sound data at all.
    default: return "its header and chunks do not make a WAV file that can be decoded";
    }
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
