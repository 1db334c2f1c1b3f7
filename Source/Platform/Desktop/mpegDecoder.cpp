#include "Platform/Desktop/soundDecoder.h"

#include <fmt/core.h>
#include <mpg123.h>

#include <algorithm>

namespace kelbrin {
namespace {

// As libsndfile sets the same decoder up, so that a sound lasts and sounds as it did there, and quiet besides: the
// decoder would otherwise print a few lines about each piece of damage it meets.
constexpr long ADDED_FLAGS = MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT | MPG123_NO_FRANKENSTEIN;

// MPEG audio, layers I to III, by libmpg123.
class MpegDecoder : public SoundDecoder {
public:
    explicit MpegDecoder(const std::filesystem::path& file) : handle_(mpg123_new(nullptr, nullptr), mpg123_delete) {
        mpg123_handle* const handle = handle_.get();
        if (!handle) {
            throw SoundFault("it cannot be decoded (the decoder cannot be started)");
        }
        mpg123_param2(handle, MPG123_REMOVE_FLAGS, MPG123_AUTO_RESAMPLE, 0);
        mpg123_param2(handle, MPG123_ADD_FLAGS, ADDED_FLAGS, 0);
        if (mpg123_open(handle, file.c_str()) != MPG123_OK) {
            throw SoundFault(fmt::format("it cannot be decoded ({})", mpg123_strerror(handle)));
        }
        long sampleRate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_getformat(handle, &sampleRate, &channels, &encoding) != MPG123_OK) {
            throw SoundFault("it is no sound file that can be decoded");
        }
        // Held to what the first frame says, so that no later frame can change what the samples mean.
        mpg123_format_none(handle);
        mpg123_format(handle, sampleRate, channels == 2 ? MPG123_STEREO : MPG123_MONO, MPG123_ENC_FLOAT_32);
        // Negative for a header that claims less than the encoder's own delay: no sound at all.
        const off_t frames = mpg123_length(handle);
        header_ = {channels, static_cast<int>(sampleRate), std::max<std::int64_t>(frames, 0)};
    }

    std::size_t read(std::span<float> samples) override {
        auto* const bytes = reinterpret_cast<unsigned char*>(samples.data());
        const std::size_t wanted = samples.size_bytes() / frameBytes() * frameBytes();
        std::size_t filled = 0;
        while (filled < wanted) {
            std::size_t done = 0;
            const int result = mpg123_read(handle_.get(), bytes + filled, wanted - filled, &done);
            filled += done;
            // The end of the file, or damage.
            if (result != MPG123_OK || done == 0) {
                break;
            }
        }
        return filled / frameBytes();
    }

    void rewind() override { mpg123_seek(handle_.get(), 0, SEEK_SET); }

private:
    std::size_t frameBytes() const { return sizeof(float) * header_.channels; }

    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle_;
};

} // namespace

std::unique_ptr<SoundDecoder> openMpeg(const std::filesystem::path& file) {
    return std::make_unique<MpegDecoder>(file);
}

} // namespace kelbrin
