#pragma once

#include "Platform/Desktop/soundDecoder.h"
#include "Platform/Files/assets.h"
#include "Platform/Time/clock.h"

#include <memory>
#include <string>
#include <vector>

namespace kelbrin {

// An open sound file, decoded piece by piece into interleaved 16-bit samples. Its header is held to what the game's
// own sounds come near, so that no header can make a piece, or a sound decoded whole, take much memory or time.
class SoundFile {
public:
    // The game's own sounds are at 22050 and 44100 Hz. The effects, decoded whole, last 2.5 s at most, and the music,
    // streamed, 92 s.
    static constexpr int LOWEST_SAMPLE_RATE = 8000;
    static constexpr int HIGHEST_SAMPLE_RATE = 96000;
    static constexpr Millis LONGEST_SOUND = 10s;
    static constexpr Millis LONGEST_STREAM = 10min;

    // Throws FatalError, naming the file and what is wrong with it.
    SoundFile(const Assets& assets, const std::string& path, bool isStreamed);

    bool isStereo() const { return decoder_->header().channels == 2; }
    int sampleRate() const { return decoder_->header().sampleRate; }
    Millis duration() const;

    // Less at the end of the file, and nothing after it.
    std::vector<short> read(Millis time);
    // The whole sound, from where the file stands. Throws FatalError if it falls well short of what the header claims,
    // since the sound would then seem to play on in silence.
    std::vector<short> readWhole();
    void rewind();

private:
    std::string path_;
    std::unique_ptr<SoundDecoder> decoder_;
};

} // namespace kelbrin
