/*
 * Each frame lowers a cursor by the distance one tick covers at the present speed, reports it as
 * progress and activates the objects it has reached. The objects must be ordered by falling
 * yActivate, since the loop stops at the first one still ahead of the cursor. Once the stage is
 * won, frames change nothing.
 */
#include "Display/Scenes/Stages/Layers/Main/conveyerBelt.h"

#include "Display/Scenes/Stages/Formations/tiledLayer.h"

namespace kelbrin::vorthane {

static_assert(MAIN_LAYER.CONVEYER_BELT_RESPECTS_POWER_UP_SYSTEM_SPEED_CHANGES,
              "The time bonus counts on a belt that runs at the speed of the power level.");

ConveyerBelt::ConveyerBelt(StageContext& context, const TiledFormationDetails& details, TiledFormation formation)
    : context_(context), formation_(std::move(formation)), rowSpeed_(rowSpeedOf(MAIN_LAYER, details)),
      endPosition_(std::min(MAIN_LAYER.Y_ACTIVATE, CONTENT_HEIGHT - formation_.totalNumberOfTiledRows *
                                                                        MAIN_LAYER.VERTICAL_PIXELS_PER_TILED_ROW)),
      cursor_(MAIN_LAYER.Y_ACTIVATE) {
    // A boss in one of the first rows stands short of where the cursor starts.
    const double lastActivation = std::min(formation_.objects.back()->yActivate, MAIN_LAYER.Y_ACTIVATE);
    // Positions fall as the stage goes on, so both progress values are negated to make them grow:
    // a cursor at -500 reports 500.
    context_.progressSystem.startBySettingDenominatorTo(ProgressSystem::autoFeedId, -lastActivation);
}

void ConveyerBelt::activate() {
    context_.gameLoop.systemFrameEventListeners.add(*this);
}

void ConveyerBelt::deactivate(bool /*fromLoop*/) {
    context_.gameLoop.systemFrameEventListeners.remove(*this);
}

void ConveyerBelt::onGameLoopEnterFrame() {
    if (context_.outcome.isWon()) {
        return;
    }
    // Tested before the move, so the frame that crosses the end still activates its objects and
    // the win is asked for one frame later.
    if (cursor_ <= endPosition_) {
        context_.outcome.requestWin();
        return;
    }
    cursor_ -= TICK.count() * rowSpeed_ * context_.powerUpSystem.speedUpFactor();
    context_.progressSystem.increaseNumeratorTo(ProgressSystem::autoFeedId, -cursor_);

    const auto& objects = formation_.objects;
    while (nextIndex_ < objects.size() && objects[nextIndex_]->yActivate >= cursor_ && !context_.outcome.isWon()) {
        objects[nextIndex_++]->activate();
    }
}

} // namespace kelbrin::vorthane
