// Writes sounds in the two forms the game reads. Each throws std::runtime_error when the file cannot be written.
#pragma once

#include "Synthesis/sound.h"

#include <filesystem>

namespace synth {

/// A stereo MP3 that decodes to exactly the frames it was given, as a loop needs.
void writeMp3(const std::filesystem::path& path, const Sound& sound);

/// A mono WAV at half the sample rate, for devices that are short of memory.
void writeLowWav(const std::filesystem::path& path, const Sound& sound, bool loops);

} // namespace synth
