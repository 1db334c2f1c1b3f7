#pragma once

#include "Platform/Desktop/soundFile.h"
#include "Platform/Sound/audioOutput.h"

namespace kelbrin {

// Knows how long the real sounds are, and plays none of them.
class SilentOutput : public AudioOutput {
public:
    explicit SilentOutput(const Assets& assets) : assets_(assets) {}

    Sound load(const std::string& path, bool isStreamed) override {
        SoundFile file{assets_, path, isStreamed};
        if (!isStreamed) {
            // Refuses a sound that holds far less than it claims, as the sound card's output does.
            file.readWhole();
        }
        return std::make_shared<Silence>(file.duration());
    }
    void start(int, const Sound&, int) override {}
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setGain(int, double) override {}

private:
    class Silence : public Clip {
    public:
        explicit Silence(Millis duration) : duration_(duration) {}
        Millis duration() const override { return duration_; }

    private:
        Millis duration_;
    };

    const Assets& assets_;
};

} // namespace kelbrin
