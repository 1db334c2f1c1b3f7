// A score on a stage, as the win and dead sequences show it and enter it in the stage's high-score table.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/initialsBar.h"
#include "Specifications/stageKey.h"

namespace kelbrin::vorthane {

// The two lines at the top of the screen, below the upper HUD.
inline constexpr double Y_HEADING = 46;
inline constexpr double Y_SCORE = 80;
inline constexpr double SCORE_SIZE = 42;

struct StageResult {
    StageKey stage;
    double score = 0;
};

// The nearest whole number, halves upwards.
int rounded(double points);
std::string pointsText(double points);

void addStageTitle(Page& page, const StageKey& stage);

bool isHighScore(const SequenceContext& context, const StageResult& result);
// Announces the rank and takes the player's initials, or their leave not to be entered.
Task enterHighScore(SequenceContext context, StageResult result, Color colour, InitialsBar::Style style);

bool offersOnlineHighScores(const SequenceContext& context, const StageKey& stage);

} // namespace kelbrin::vorthane
