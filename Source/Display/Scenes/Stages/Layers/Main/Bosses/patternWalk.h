// Works out where a phase's pattern takes a boss, move by move. It knows nothing of time or of the display.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossData.h"

namespace kelbrin::vorthane {

// A straight run along the row.
struct Leg {
    int point = 1;
    // In units of the record's `rotate`; negative is anticlockwise.
    int turns = 0;
};

struct Move {
    // Two for a bounce at the end of the row, and one for each point in a special move.
    std::vector<Leg> legs;
    // A pair pattern's rest at the end, which the boss may fill with fire.
    Millis delay{};
    bool isSpecial = false;
};

class PatternWalk {
public:
    explicit PatternWalk(const PhaseRecord& record) : record_(&record), point_(record.startIndex) {}

    Move next();
    // The wait that goes with the move to come.
    Millis nextDelay() const;
    // Special moves are not counted.
    int moveCount() const { return moveCount_; }

private:
    Move step(int length);
    Move sweep();
    int direction() const { return reverse_ ? -1 : 1; }
    int endAhead() const { return reverse_ ? 1 : record_->pointCount(); }

    const PhaseRecord* record_;
    int point_;
    bool reverse_ = false;
    int moveCount_ = 0;
    int movesSinceSpecial_ = 0;
};

} // namespace kelbrin::vorthane
