// Listens to a run for the report. Nothing that it hears reaches the pilot's hands.
#pragma once

#include "Platform/engine.h"

namespace kelbrin::vorthane::pilot {

class Journal {
public:
    explicit Journal(Engine& engine);

    // Of every score, change of power and turn in the game's flow so far, with the tick of each.
    std::string digest() const;
    // To hits, since the last call, in power levels.
    double takePowerLost() { return std::exchange(powerLost_, 0); }

private:
    template <class Event>
    void noteEvery(std::string_view name);
    void note(std::string_view name, double value = 0);

    const Clock& clock_;
    Owner owner_;
    std::uint64_t hash_;
    bool isInPlay_ = false;
    double balance_ = 0;
    double powerLost_ = 0;
};

} // namespace kelbrin::vorthane::pilot
