/*
 * Sends a copy of the input, stripped of bass and lengthened with silence for the tail, through
 * delay lines that feed back into one another. The echo crosses two lines; the reverb smears a
 * mono signal through diffusers in series, then spreads it over parallel paths that mix on every
 * frame. Each result overwrites the input frame just read, so the dry sound is not returned.
 */
#include "Synthesis/space.h"

#include "Synthesis/filter.h"

#include <array>

namespace synth {
namespace {

// Bass is kept out of both spaces, where it would turn to mud.
constexpr float LOWEST_HERTZ = 240;

constexpr float ECHO_FEEDBACK = 0.45f;
constexpr float ECHO_CUTOFF = 3800;
constexpr std::size_t ECHO_REPEATS = 9;

// Lengths in frames. They are prime, so that no two paths reinforce each other.
constexpr std::array<std::size_t, 4> DIFFUSER_LENGTHS{149, 251, 379, 587};
constexpr std::array<std::size_t, 8> PATH_LENGTHS{1259, 1601, 1949, 2287, 2689, 3067, 3511, 3989};
constexpr float DIFFUSION = 0.65f;
constexpr float WALL_BRIGHTNESS = 0.62f;
constexpr float REVERB_GAIN = 0.3f;

// A ring whose next slot to be overwritten holds the sample pushed `length` pushes ago. Callers
// therefore read oldest() before push(), and the length must be at least 1.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples_(length) {}

    float oldest() const { return samples_[position_]; }

    void push(float sample) {
        samples_[position_] = sample;
        if (++position_ == samples_.size())
            position_ = 0;
    }

private:
    std::vector<float> samples_;
    std::size_t position_ = 0;
};

/// One way across the hall and back.
struct Path {
    DelayLine line;
    float gain;
    float dulled = 0;
};

// An all-pass: it smears a sound in time without colouring it. A lone 1 entering an empty line
// comes out as -0.65 at once, then as 1 - 0.65 * 0.65 = 0.5775 one length later.
float diffuse(DelayLine& line, float sample) {
    const float delayed = line.oldest();
    const float stored = sample + delayed * DIFFUSION;
    line.push(stored);
    return delayed - stored * DIFFUSION;
}

Sound withoutBass(Sound sound, std::size_t tail) {
    sound.resize(sound.size() + tail);
    applyFilter(sound, Filter(Pass::HIGH, LOWEST_HERTZ));
    return sound;
}

} // namespace

Sound echoOf(const Sound& input, double interval) {
    const std::size_t delay = framesIn(interval);
    // The tail has room for nine repeats, by which the feedback alone has brought the level down
    // to 0.45 to the eighth, about 0.0017.
    Sound sound = withoutBass(input, delay * ECHO_REPEATS);
    DelayLine left(delay);
    DelayLine right(delay);
    Filter dull(Pass::LOW, ECHO_CUTOFF);
    for (Frame& frame : sound) {
        const Frame repeat = dull({left.oldest(), right.oldest()});
        // Only the left line takes the input, and the right is fed by the left's repeats, so the
        // sound is heard left after one interval and right after two.
        left.push(frame.mono() + repeat.right * ECHO_FEEDBACK);
        right.push(repeat.left * ECHO_FEEDBACK);
        frame = repeat;
    }
    return sound;
}

Sound reverbOf(const Sound& input, float seconds) {
    std::vector<DelayLine> diffusers(DIFFUSER_LENGTHS.begin(), DIFFUSER_LENGTHS.end());
    std::vector<Path> paths;
    // Longer paths lose more on each pass, so that all die away at the same pace. For 2 seconds, a
    // path of 0.05 seconds loses 1.5 decibels a pass, and 40 passes make 60.
    for (const std::size_t length : PATH_LENGTHS)
        paths.push_back({DelayLine(length), gainOf(-60 * secondsIn(length) / seconds)});

    Sound sound = withoutBass(input, framesIn(seconds));
    for (Frame& frame : sound) {
        float entering = frame.mono();
        for (DelayLine& diffuser : diffusers)
            entering = diffuse(diffuser, entering);

        float sum = 0;
        for (Path& path : paths) {
            // Moving only 62% of the way to the new sample is a gentle low-pass, so treble dies
            // away sooner than the rest.
            path.dulled += (path.line.oldest() * path.gain - path.dulled) * WALL_BRIGHTNESS;
            sum += path.dulled;
        }
        // A Householder reflection: every path feeds all the others, and no energy is gained or lost.
        const float scattered = sum * 2 / PATH_LENGTHS.size();
        // Every `dulled` is settled before this loop, so the order of the pushes does not matter.
        for (std::size_t index = 0; index < paths.size(); ++index)
            paths[index].line.push(entering + paths[(index + 1) % paths.size()].dulled - scattered);

        frame = Frame{paths[0].dulled - paths[2].dulled + paths[5].dulled - paths[7].dulled,
                      paths[1].dulled - paths[3].dulled + paths[4].dulled - paths[6].dulled} *
                REVERB_GAIN;
    }
    return sound;
}

} // namespace synth
