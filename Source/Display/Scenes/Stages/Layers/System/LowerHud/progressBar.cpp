/*
 * Draws a track centred on x 0 with a lighter fill and an animated marker over it, and moves both
 * from one ratio. activate builds all of them; until then there is no marker, so pause and resume
 * do nothing.
 */
#include "Display/Scenes/Stages/Layers/System/LowerHud/progressBar.h"

#include "Display/Scenes/Stages/powerLevelLooks.h"

#include <cmath>

namespace kelbrin::vorthane {
namespace {

constexpr double LENGTH = 150;
constexpr double LEFT = -LENGTH / 2;
constexpr double THICKNESS = 1;
constexpr double DEPTH_BELOW_TOP = 16;
constexpr Color TRACK_COLOR{64, 64, 64};
constexpr Color FILL_COLOR{192, 192, 192};

const AnimatedSpriteSpecification MARKER{Sheet::TheFleet, {"progressTurbo", "progressHyper", "progressUltra"}};

} // namespace

ProgressBar::ProgressBar(StageContext& context, Group& layer)
    : context_(context), group_(layer.addGroup()), owner_(context.owner) {}

void ProgressBar::activate() {
    const double y = context_.engine.display.visibleAreaInRoot().top + DEPTH_BELOW_TOP;
    // Half the thickness comes off so that the line is centred on y, where the marker sits.
    const Rect track{LEFT, y - THICKNESS / 2, LENGTH, THICKNESS};
    group_->addRectangle(track, TRACK_COLOR);
    fill_ = group_->addRectangle(track, FILL_COLOR);
    // Holds the left end in place while the width grows.
    fill_->setReferencePoint(ReferencePoint::CenterLeft);
    marker_ = context_.spriteUtils.createAnimatedSpriteObject(*group_, MARKER);
    marker_->y = y;
    showProgress(0);

    playLookOfEveryLevel(owner_, marker_, MARKER, context_.powerUpSystem.powerLevel());
    owner_.listen<ProgressChange>([this](const ProgressChange& change) { showProgress(change.ratio); });
}

void ProgressBar::pause() {
    if (marker_) {
        marker_->pause();
    }
}

void ProgressBar::resume() {
    if (marker_) {
        marker_->play();
    }
}

// The belt runs on past its last object, and with it the ratio past 1.
void ProgressBar::showProgress(double ratio) {
    // At 0.25 the fill is 37.5, rounded to 38, and the marker stands at -37; at 1.2 they stay at
    // 150 and 75.
    fill_->size.width = std::round(std::clamp(ratio, 0.0, 1.0) * LENGTH);
    marker_->x = LEFT + fill_->size.width;
}

} // namespace kelbrin::vorthane
