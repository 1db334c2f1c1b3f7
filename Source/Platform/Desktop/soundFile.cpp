#include "Platform/Desktop/soundFile.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Desktop/quietLibraries.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kelbrin {
namespace {

// No asset comes near it; a header that claims more is damaged.
constexpr auto LONGEST_SOUND = 1h;

SNDFILE* open(const std::filesystem::path& file, SF_INFO& info) {
    const QuietLibraries quiet;
    return sf_open(file.c_str(), SFM_READ, &info);
}

} // namespace

SoundFile::SoundFile(const Assets& assets, const std::string& path)
    : file_(open(assets.locate(path), info_), sf_close) {
    if (!file_ || info_.frames <= 0 || info_.channels > 2 || duration() > LONGEST_SOUND) {
        throw FatalError(fmt::format("The sound {} is damaged.", path));
    }
}

std::vector<short> SoundFile::read(Millis time) {
    const auto frames = static_cast<sf_count_t>(std::ceil(time.count() * info_.samplerate / 1000));
    // As floats, since a lossy file may overshoot full scale and libsndfile would let that wrap around.
    std::vector<float> decoded(frames * info_.channels);
    decoded.resize(sf_readf_float(file_.get(), decoded.data(), frames) * info_.channels);
    std::vector<short> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(),
                           [](float sample) { return static_cast<short>(std::clamp(sample, -1.0f, 1.0f) * 32767); });
    return samples;
}

} // namespace kelbrin
