#include "Display/Scenes/Stages/Layers/Main/Bosses/bossData.h"

namespace kelbrin::vorthane {

std::optional<int> moveTotal(const PhaseRecord& record) {
    const auto* pattern = std::get_if<StepPattern>(&record.pattern);
    if (!record.time || !pattern) {
        return std::nullopt;
    }
    // An estimate: the first step stands for all of them.
    const int step = pattern->steps.front();
    int moves = pattern->steps.at(record.startIndex - 1);
    for (Millis travel = record.speed * step; moves * pattern->wait + travel < *record.time;
         travel += record.speed * step) {
        moves += step;
    }
    return moves;
}

} // namespace kelbrin::vorthane
