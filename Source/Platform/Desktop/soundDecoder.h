#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

namespace kelbrin {

// What keeps a file from being decoded, as the end of a sentence that names the file.
class SoundFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a file's header claims.
struct SoundHeader {
    int channels = 0;
    int sampleRate = 0;
    // Absent when the header gives none.
    std::optional<std::int64_t> frames;
};

// One open sound file, decoded into interleaved floats. Neither kind prints anything, whatever it meets in a file, but
// for one case: MPEG audio inside a WAV file, which the game refuses, goes to a decoder of libsndfile's own that may
// print about what it finds as the file is opened.
class SoundDecoder {
public:
    virtual ~SoundDecoder() = default;

    const SoundHeader& header() const { return header_; }

    // Fills as many whole frames of `samples` as there are; fewer at the end of the file, or where damage in it
    // stops the decoder.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual void rewind() = 0;

protected:
    SoundHeader header_;
};

// Both throw SoundFault. The WAV decoder takes only the file's content into account, never its name.
std::unique_ptr<SoundDecoder> openWave(const std::filesystem::path& file);
std::unique_ptr<SoundDecoder> openMpeg(const std::filesystem::path& file);

} // namespace kelbrin
