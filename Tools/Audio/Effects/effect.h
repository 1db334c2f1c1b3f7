// A sound effect, and the shapes that many of them are built from.
#pragma once

#include "Synthesis/layer.h"

#include <optional>
#include <string>

namespace synth {

/// The loudness of an effect's loudest moment, against music at -16. The more often one is heard, the softer it is.
namespace loudness {
constexpr float CONSTANT = -23;
constexpr float FREQUENT = -20;
constexpr float OCCASIONAL = -17;
constexpr float RARE = -14.5f;
constexpr float CLIMACTIC = -11;
} // namespace loudness

struct Effect {
    std::string name;
    float loudness;
    Layers layers;
    float reverbSeconds = 0;
    std::optional<float> loopSeconds;
};

using Effects = std::vector<Effect>;

Effects fleetEffects();
Effects enemyEffects();
Effects bossEffects();
Effects interfaceEffects();

Sound render(const Effect& effect);

/// A crack, a roar that darkens from `brightness` hertz, and a thump that falls from `thump` hertz.
Layers blast(float seconds, float brightness, float thump);
/// Fragments that rattle away to either side, at about `hertz`.
Layers debris(float seconds, int count, float hertz);
/// Struck metal.
Layers clang(float hertz, float seconds, float gain = 1);
/// Small bells, one after another, at MIDI pitches.
Layers chimes(const std::vector<int>& pitches, float interval, float ring);

} // namespace synth
