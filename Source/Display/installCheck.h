// Before the title page, opens every tune that the game can play and checks every map that a stage, the menu background
// or a mode's end names, as their first use would. A damaged install then ends the game with its one line there, and
// not in the middle of a stage, nor at the first win or death, whose stars, credits and high score would go with it.
#pragma once

#include "Display/Scenes/Stages/Formations/tiledTranslationUtils.h"
#include "Specifications/gameStructure.h"

#include <set>

namespace kelbrin::vorthane {

class InstallCheck {
public:
    struct Context {
        Mixer& mixer;
        const GameStructure& gameStructure;
        TiledTranslationUtils& tiledTranslationUtils;
        const ClassMapping& classMapping;
    };

    explicit InstallCheck(const Context& context);

    // Throws the FatalError of the first damaged file. The sound effects are left to the audio director, which loads
    // them all at start-up, and the title music to its player, which opens it as the game is built.
    void run();

private:
    Context context_;
    std::vector<FormationSlot> slots_;
    std::set<std::string> tunes_;
};

} // namespace kelbrin::vorthane
