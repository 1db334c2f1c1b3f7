/*
 * Shows a number that follows ScoreUpdate in a colour that follows PowerLevelChange. activate
 * reads both from the systems first, as the events tell only of later changes.
 */
#include "Display/UpperHud/score.h"

#include "Specifications/events.h"

#include <fmt/format.h>

namespace kelbrin::vorthane {
namespace {

constexpr double FONT_SIZE = 16;
// From the top right corner of the visible screen.
constexpr Point INSET{-10, 16};

// The cast drops the fraction, and the number is padded on the left to 15 places: 1234.9 gives
// eleven spaces and 1234.
std::string textOf(double score) {
    return fmt::format("{:15d}", static_cast<long long>(score));
}

} // namespace

Score::Score(Owner& parent, const ScoringSystem& scoringSystem, const PowerUpSystem& powerUpSystem)
    : owner_(parent), scoringSystem_(scoringSystem), powerUpSystem_(powerUpSystem) {}

void Score::activate(Group& layer, const Rect& visibleArea) {
    const Color color = PowerUpSystem::powerLevelColors[powerUpSystem_.powerLevel()];
    text_ = layer.addText(textOf(scoringSystem_.getStageScore()), {}, FONT_SIZE, color);
    text_->place(ReferencePoint::CenterRight, Point{visibleArea.right(), visibleArea.top} + INSET);

    owner_.listen<ScoreUpdate>([this](const ScoreUpdate& update) { text_->setText(textOf(update.score)); });
    owner_.listen<PowerLevelChange>([this](const PowerLevelChange& change) { text_->color = change.color; });
}

void Score::deactivate() {
    // Goes first, as both listeners write to text_.
    owner_.stopListeningToAll();
    text_.remove();
}

} // namespace kelbrin::vorthane
