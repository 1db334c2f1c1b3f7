/*
 * Builds the two twins, starts them together and keeps the sums they share. Thorax hits on either
 * twin drain thoraxPool_ and move the progress bar, body hits move the bar alone, and the second
 * twin to be destroyed brings the win.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBosses.h"

namespace kelbrin::vorthane {

TwinBosses::TwinBosses(StageContext& context, int row)
    : context_(context),
      progress_(context.progressSystem), twins_{std::make_shared<TwinBoss>(context, row, TwinColour::Yellow, *this),
                                                std::make_shared<TwinBoss>(context, row, TwinColour::Blue, *this)} {
    placeBossInFormation(*this, row);
    // This has to precede activate, which adds up the hit points: in EASY 50 + 70 for the bodies
    // and 2 * 36 for the thoraxes start the bar at 192.
    context.engine.random.oneOf(twins_)->boostBodyHitPoints();
}

void TwinBosses::activate() {
    if (!context_.mainLayer) {
        return;
    }
    // The loop keeps the twins alive, so it has to keep what they report to as well.
    context_.gameLoop.regularNonFrameEventListeners.add(*this);

    double bodies = 0;
    for (const auto& twin : twins_) {
        twin->activate();
        bodies += twin->bodyHitPoints();
        thoraxPool_ += twin->data().thorax;
    }
    twins_.front()->playArriveSound();
    progress_.start(bodies + thoraxPool_);
}

// Counts missing thoraxes, so the answer means something only after activate has made them.
int TwinBosses::thoraxesDestroyed() const {
    return static_cast<int>(std::ranges::count(twins_, false, &TwinBoss::hasThorax));
}

bool TwinBosses::hasSurvivor() const {
    return std::ranges::any_of(twins_, [](const auto& twin) { return bool{twin->body()}; });
}

void TwinBosses::onThoraxHit(double damage) {
    updateProgressBar(damage);
    thoraxPool_ -= damage;
    if (thoraxPool_ <= 0) {
        // Yellow goes first and finds one thorax gone, Blue finds two, so only Yellow sends the
        // word.
        for (const auto& twin : twins_) {
            twin->destroyThorax();
        }
    }
}

void TwinBosses::onBothDestroyed() {
    context_.gameLoop.regularNonFrameEventListeners.remove(*this);
    context_.outcome.requestWinAfter(TIME_TO_STAGE_WIN_AFTER_BOSS_DEFEAT);
}

} // namespace kelbrin::vorthane
