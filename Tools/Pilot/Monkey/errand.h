// Chance alone would never beat a boss, so the monkey is sent on errands: a stage to play, and a manner to play it in.
#pragma once

#include "Platform/Base/random.h"
#include "Specifications/gameStructure.h"

namespace kelbrin::vorthane::pilot {

enum class Temper { Win, Flail, Idle };

struct Errand {
    StageKey stage;
    int profile = 0;
    Temper temper = Temper::Flail;
    // Such an errand is not given up after a death.
    bool mustBeWon = false;

    // The first few, counted from 0, lead to every boss, every profile and a mode's end; chance picks the rest.
    static Errand number(std::size_t number, const GameStructure& structure, Random& random);

    // The lines that lead from that scene towards the stage, the best first.
    std::vector<std::string> signposts(std::string_view scene, int currentProfile) const;
};

std::string nameOfProfile(int profile);

} // namespace kelbrin::vorthane::pilot
