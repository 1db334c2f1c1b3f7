/*
 * Flattens stereo frames into plain samples and writes them with libsndfile, as an MP3 of variable
 * bitrate or as a 16-bit mono WAV. Both writers share helpers that create the missing folders and
 * throw when a file cannot be opened or fully written.
 */
#include "soundFile.h"

#include "Synthesis/filter.h"

#include <sndfile.hh>

#include <stdexcept>

namespace synth {
namespace {

constexpr double MP3_COMPRESSION = 0.2;
constexpr float LOW_WAV_CUTOFF = 8500;
// The Q values of the three second-order sections that make up a sixth-order Butterworth low-pass.
constexpr float BUTTERWORTH_RESONANCES[] = {0.518f, 0.707f, 1.932f};

SndfileHandle create(const std::filesystem::path& path, int format, int channels, int sampleRate) {
    std::filesystem::create_directories(path.parent_path());
    SndfileHandle file(path.string(), SFM_WRITE, format, channels, sampleRate);
    if (file.error())
        throw std::runtime_error(file.strError());
    return file;
}

void write(SndfileHandle& file, const std::vector<float>& samples) {
    if (file.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(file.strError());
}

} // namespace

void writeMp3(const std::filesystem::path& path, const Sound& sound) {
    SndfileHandle file = create(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, SAMPLE_RATE);
    int mode = SF_BITRATE_MODE_VARIABLE;
    double compression = MP3_COMPRESSION;
    // libsndfile accepts these settings only before the first samples are written.
    file.command(SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    file.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    std::vector<float> samples;
    samples.reserve(2 * sound.size());
    for (const Frame& frame : sound)
        samples.insert(samples.end(), {frame.left, frame.right});
    write(file, samples);
}

void writeLowWav(const std::filesystem::path& path, const Sound& sound, bool loops) {
    // A loop goes through the filters twice, so that they enter the lap that is kept as they will leave it.
    const std::size_t runUp = loops ? sound.size() : 0;
    Sound filtered = sound;
    // Mixing in at the very end appends a second lap: a loop of 1000 frames grows to 2000, and
    // only frames 1000 to 1999 are written.
    if (loops)
        mixInto(filtered, sound, runUp);
    // This must come before every other frame is dropped, as anything above 11025 hertz, half the
    // new rate, would fold back as false tones.
    for (const float resonance : BUTTERWORTH_RESONANCES)
        applyFilter(filtered, Filter(Pass::LOW, LOW_WAV_CUTOFF, resonance));

    std::vector<float> samples;
    for (std::size_t index = runUp; index < filtered.size(); index += 2)
        samples.push_back(filtered[index].mono());
    SndfileHandle file = create(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, SAMPLE_RATE / 2);
    write(file, samples);
}

} // namespace synth
