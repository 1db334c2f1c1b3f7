/*
 * Turns a sound into loudness figures by weighting it with two filters, averaging its power over
 * windows and taking a logarithm, and raises a sound to a level while holding its peaks under a
 * ceiling. The two measurements differ in window length and in how they choose among the windows.
 * The limiter works out one cut per frame, spreads the cuts backwards and then forwards in time,
 * and applies them in place.
 */
#include "Synthesis/mastering.h"

#include "Synthesis/filter.h"

#include <numeric>
#include <ranges>

namespace synth {
namespace {

constexpr double SUSTAINED_WINDOW = 0.4;
constexpr double PEAK_WINDOW = 0.1;
constexpr double REST_BELOW_AVERAGE = 0.1;

constexpr float CEILING = 0.76f;
constexpr float LIMITER_ATTACK = 0.003f;
constexpr float LIMITER_RELEASE = 0.07f;

/// The power of each stretch of the sound, weighted for an ear that misses deep bass and favours the treble.
std::vector<double> powersOf(const Sound& sound, double seconds) {
    constexpr float TREBLE_LIFT = 0.58f;
    Filter deepBass(Pass::HIGH, 38, 0.5f);
    Filter treble(Pass::HIGH, 1100, 0.5f);

    const std::size_t window = framesIn(seconds);
    // The extra window takes the leftover frames. Its sum is still divided by a full window, so a
    // short remainder counts as quieter.
    std::vector<double> powers(sound.size() / window + 1);
    for (std::size_t index = 0; index < sound.size(); ++index) {
        const Frame audible = deepBass(sound[index]);
        const Frame heard = audible + treble(audible) * TREBLE_LIFT;
        powers[index / window] += (heard.left * heard.left + heard.right * heard.right) / static_cast<double>(window);
    }
    return powers;
}

double averageOf(const std::vector<double>& powers) {
    return std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
}

float loudnessOf(double power) {
    constexpr double OFFSET_AT_ONE_KILOHERTZ = -0.691;
    return static_cast<float>(OFFSET_AT_ONE_KILOHERTZ + 10 * std::log10(power));
}

/// Lets each cut in gain die away over `seconds`, in the direction of the range.
void spread(auto&& cuts, float seconds, bool loops) {
    const float kept = std::exp(-secondsIn(1) / seconds);
    constexpr float NEGLIGIBLE = 1e-9f;
    float carried = 0;
    // The second lap starts with what the first carried off the end, so a loop's seam gets the
    // same easing as its middle.
    for (int lap = 0; lap < (loops ? 2 : 1); ++lap)
        for (float& cut : cuts)
            cut = carried = std::max({cut, carried * kept, NEGLIGIBLE});
}

} // namespace

float sustainedLoudness(const Sound& sound) {
    std::vector<double> powers = powersOf(sound, SUSTAINED_WINDOW);
    const double rest = averageOf(powers) * REST_BELOW_AVERAGE;
    // The loudest window never falls below a tenth of the average, so at least one is left to
    // average.
    std::erase_if(powers, [rest](double power) { return power < rest; });
    return loudnessOf(averageOf(powers));
}

float peakLoudness(const Sound& sound) {
    return loudnessOf(std::ranges::max(powersOf(sound, PEAK_WINDOW)));
}

void amplifyAndLimit(Sound& sound, float decibels, bool loops) {
    const float gain = gainOf(decibels);
    std::vector<float> cuts;
    cuts.reserve(sound.size());
    for (const Frame& frame : sound) {
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right)) * gain;
        // A cut is the share of gain taken away: a peak of 1.52 gives 1 - 0.76 / 1.52 = 0.5, and
        // one at or under the ceiling gives 0.
        cuts.push_back(1 - CEILING / std::max(peak, CEILING));
    }
    // Going backwards makes the gain fall before a peak arrives. Both passes only raise cuts, so
    // neither lets a peak back over the ceiling.
    spread(cuts | std::views::reverse, LIMITER_ATTACK, loops);
    spread(cuts, LIMITER_RELEASE, loops);
    for (std::size_t index = 0; index < sound.size(); ++index)
        sound[index] = sound[index] * (gain * (1 - cuts[index]));
}

} // namespace synth
