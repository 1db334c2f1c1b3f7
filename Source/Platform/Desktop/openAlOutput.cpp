#include "Platform/Desktop/openAlOutput.h"

#include "Platform/Desktop/soundFile.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/error.h>

#include <cstdlib>
#include <deque>

namespace kelbrin {
namespace {

// Read once, when OpenAL first starts. Level 0 logs nothing.
constexpr char OPENAL_LOG_LEVEL[] = "ALSOFT_LOGLEVEL";

// Together they outlast the longest stall there is, the one-second connectivity probe.
constexpr Millis STREAM_PIECE = 250ms;
constexpr std::size_t STREAM_PIECES_AHEAD = 6;

class Buffer {
public:
    Buffer(const SoundFile& format, const std::vector<short>& samples) {
        alGenBuffers(1, &name_);
        alBufferData(name_, format.isStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(short)), format.sampleRate());
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name_); }

    void queueOn(ALuint source) const { alSourceQueueBuffers(source, 1, &name_); }

private:
    ALuint name_ = 0;
};

// Decoded whole into `buffer`, or left in its file.
struct OpenAlClip : Clip {
    SoundFile file;
    std::optional<Buffer> buffer;

    OpenAlClip(const Assets& assets, const std::string& path, bool isStreamed) : file(assets, path, isStreamed) {
        if (!isStreamed) {
            buffer.emplace(file, file.readWhole());
        }
    }

    Millis duration() const override { return file.duration(); }
};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// OpenAL, and ALSA beneath it, complain line after line as they probe for a device, and would bury the one line that
// tells the player there is no sound. Each is quieted by a switch of its own, so that nothing else written meanwhile is
// lost, and a user who has set OpenAL's log level hears both. The host opens the sound card as it starts, before the
// game has a thread that could read the environment while it changes.
void quietTheSoundLibraries() {
    if (std::getenv(OPENAL_LOG_LEVEL)) {
        return;
    }
    ::setenv(OPENAL_LOG_LEVEL, "0", 1);
    snd_lib_error_set_handler(ignoreAlsaError);
}

} // namespace

struct OpenAlOutput::SoundCard {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{
        device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext};

    ~SoundCard() { alcMakeContextCurrent(nullptr); }
};

// One channel's source.
class OpenAlOutput::Voice {
public:
    Voice() { alGenSources(1, &source_); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { alDeleteSources(1, &source_); }

    void start(std::shared_ptr<OpenAlClip> clip, int loops) {
        stop();
        clip_ = std::move(clip);
        isPaused_ = false;
        alSourcei(source_, AL_LOOPING, clip_->buffer && loops < 0);
        if (clip_->buffer) {
            for (int pass = 0; pass <= std::max(loops, 0); ++pass) {
                clip_->buffer->queueOn(source_);
            }
            alSourcePlay(source_);
        } else {
            loopsLeft_ = loops;
            clip_->file.rewind();
            feed();
        }
    }

    void stop() {
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, 0);
        pieces_.clear();
        clip_.reset();
    }

    void setPaused(bool isPaused) {
        isPaused_ = isPaused;
        if (isPaused) {
            alSourcePause(source_);
        } else if (get(AL_SOURCE_STATE) == AL_PAUSED) {
            alSourcePlay(source_);
        }
    }

    void setGain(double gain) { alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain)); }

    void feed() {
        if (!clip_ || clip_->buffer || isPaused_) {
            return;
        }
        // Asked first: a source that ran dry only after its pieces were counted would play the last of them again.
        const bool isPlaying = get(AL_SOURCE_STATE) == AL_PLAYING;
        for (ALint played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint name = 0;
            alSourceUnqueueBuffers(source_, 1, &name);
            pieces_.pop_front();
        }
        while (pieces_.size() < STREAM_PIECES_AHEAD && queueNextPiece()) {
        }
        // A source stops by itself when a stall has let it run dry.
        if (!pieces_.empty() && !isPlaying) {
            alSourcePlay(source_);
        }
    }

private:
    // The first piece of a new pass is queued right behind the last of the old one, so a loop has no gap.
    bool queueNextPiece() {
        SoundFile& file = clip_->file;
        std::vector<short> samples = file.read(STREAM_PIECE);
        if (samples.empty() && loopsLeft_ != 0) {
            loopsLeft_ -= loopsLeft_ > 0;
            file.rewind();
            samples = file.read(STREAM_PIECE);
        }
        if (!samples.empty()) {
            pieces_.emplace_back(file, samples).queueOn(source_);
        }
        return !samples.empty();
    }

    ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    ALuint source_ = 0;
    std::shared_ptr<OpenAlClip> clip_;
    std::deque<Buffer> pieces_;
    int loopsLeft_ = 0;
    bool isPaused_ = false;
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::open(const Assets& assets) {
    quietTheSoundLibraries();
    auto soundCard = std::make_unique<SoundCard>();
    if (!soundCard->context || !alcMakeContextCurrent(soundCard->context.get())) {
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>{new OpenAlOutput{assets, std::move(soundCard)}};
}

OpenAlOutput::OpenAlOutput(const Assets& assets, std::unique_ptr<SoundCard> soundCard)
    : assets_(assets), soundCard_(std::move(soundCard)), voices_(CHANNEL_COUNT) {}

OpenAlOutput::~OpenAlOutput() = default;

Sound OpenAlOutput::load(const std::string& path, bool isStreamed) {
    return std::make_shared<OpenAlClip>(assets_, path, isStreamed);
}

void OpenAlOutput::start(int channel, const Sound& sound, int loops) {
    voices_.at(channel - 1).start(std::static_pointer_cast<OpenAlClip>(sound), loops);
}

void OpenAlOutput::stop(int channel) {
    voices_.at(channel - 1).stop();
}

void OpenAlOutput::setPaused(int channel, bool isPaused) {
    voices_.at(channel - 1).setPaused(isPaused);
}

void OpenAlOutput::setGain(int channel, double gain) {
    voices_.at(channel - 1).setGain(gain);
}

void OpenAlOutput::feedStreams() {
    for (Voice& voice : voices_) {
        voice.feed();
    }
}

} // namespace kelbrin
