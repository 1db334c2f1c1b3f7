/*
 * Turns a phase's record into moves along its row. A pair pattern yields its stops in rotation; a
 * step pattern goes to and fro, with bounces and sweeps. nextDelay() reads the entry that next()
 * is about to use up, so it has to be asked first.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/patternWalk.h"

namespace kelbrin::vorthane {
namespace {

constexpr int LEAST_MOVES_BETWEEN_SPECIAL_MOVES = 2;

// The list must not be empty. With three entries, a count of 4 gives the second.
template <class Entry>
const Entry& inTurn(const std::vector<Entry>& entries, int count) {
    return entries[count % entries.size()];
}

} // namespace

Move PatternWalk::next() {
    if (const auto* pairs = std::get_if<PairPattern>(&record_->pattern)) {
        const Stop& stop = inTurn(*pairs, moveCount_++);
        return {.legs = {{.point = stop.point, .turns = point_}}, .delay = stop.delay};
    }

    if (point_ == 1 || point_ == record_->pointCount()) {
        // At either end the way is set inwards, so a step that stopped exactly there turns round
        // on the next move.
        reverse_ = point_ != 1;
        if (record_->specialMove && movesSinceSpecial_ >= LEAST_MOVES_BETWEEN_SPECIAL_MOVES) {
            // Leaves moveCount_ alone, so the step that the sweep displaced comes after it.
            return sweep();
        }
    }
    ++movesSinceSpecial_;
    return step(inTurn(std::get<StepPattern>(record_->pattern).steps, moveCount_++));
}

Millis PatternWalk::nextDelay() const {
    const auto* pairs = std::get_if<PairPattern>(&record_->pattern);
    return pairs ? inTurn(*pairs, moveCount_).delay : std::get<StepPattern>(record_->pattern).wait;
}

Move PatternWalk::step(int length) {
    Move move;
    // On a row of 5, going 3 to the right from 4 gives 7, an overshoot of 2: one leg runs to 5 and
    // one back to 3, and the way is now left.
    point_ += direction() * length;
    if (const int overshoot = direction() * (point_ - endAhead()); overshoot > 0) {
        move.legs.push_back({.point = endAhead(), .turns = direction() * overshoot});
        point_ = endAhead() - direction() * overshoot;
        reverse_ = !reverse_;
    }
    move.legs.push_back({.point = point_, .turns = direction() * point_});
    return move;
}

Move PatternWalk::sweep() {
    movesSinceSpecial_ = 0;
    Move move{.isSpecial = true};
    while (point_ != endAhead()) {
        point_ += direction();
        move.legs.push_back({.point = point_, .turns = direction()});
    }
    return move;
}

} // namespace kelbrin::vorthane
