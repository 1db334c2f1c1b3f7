#pragma once

#include "Platform/Files/assets.h"
#include "Platform/Sound/audioOutput.h"

#include <vector>

namespace kelbrin {

// Plays the mixer's channels on the default sound device. It must outlive the sounds it loads.
class OpenAlOutput : public AudioOutput {
public:
    // Empty if there is no sound device.
    static std::unique_ptr<OpenAlOutput> open(const Assets& assets);
    ~OpenAlOutput() override;

    Sound load(const std::string& path, bool isStreamed) override;
    void start(int channel, const Sound& sound, int loops) override;
    void stop(int channel) override;
    void setPaused(int channel, bool isPaused) override;
    void setGain(int channel, double gain) override;

    // Once a frame.
    void feedStreams();

private:
    struct SoundCard;
    class Voice;

    OpenAlOutput(const Assets& assets, std::unique_ptr<SoundCard> soundCard);

    const Assets& assets_;
    std::unique_ptr<SoundCard> soundCard_;
    std::vector<Voice> voices_;
};

} // namespace kelbrin
