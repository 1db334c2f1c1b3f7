// The game's own sound files with a figure of their header changed, as damage might change it.
#pragma once

#include <cstdint>
#include <string>

namespace kelbrin {

// The MP3 encoder writes the number of frames into the first one, and the decoder believes it.
inline std::string withFrameCount(std::string mp3, std::uint32_t frames) {
    const std::size_t frameCountAt = mp3.find("Xing") + 8;
    for (int byte = 0; byte < 4; ++byte) {
        mp3.at(frameCountAt + byte) = static_cast<char>(frames >> (24 - 8 * byte));
    }
    return mp3;
}

inline std::string withSampleRate(std::string wav, std::uint32_t rate) {
    constexpr std::size_t SAMPLE_RATE_AT = 24;
    for (int byte = 0; byte < 4; ++byte) {
        wav.at(SAMPLE_RATE_AT + byte) = static_cast<char>(rate >> (8 * byte));
    }
    return wav;
}

} // namespace kelbrin
