/*
 * Turns a stage and its score into what the result screens need: heading, points text, whether the
 * score earns a rank, and the dialogue that enters it. The rank is asked of the high-score system
 * afresh wherever it is needed, so no copy of it is kept here. enterHighScore shows its pages one
 * after another and writes to the table when SAVE is pressed.
 */
#include "Display/Scenes/Sequences/Auxiliary/stageResult.h"

#include "Integration/onlineGamingService.h"
#include "Systems/highScoreSystem.h"

#include <fmt/core.h>

#include <cmath>

namespace kelbrin::vorthane {
namespace {

constexpr double TITLE_SIZE = 26;
constexpr double Y_MIDDLE = 240;
constexpr double BANNER_SIZE = 80;
constexpr double BANNER_SPACING = 72;
constexpr double ORDINAL_SIZE = 120;
constexpr Millis ANNOUNCEMENT_TIME = 1000ms;

HighScoreRank rankOf(const SequenceContext& context, const StageResult& result) {
    return context.highScoreSystem.calculateWouldBeHighScoreRank(result.stage, result.score);
}

} // namespace

int rounded(double points) {
    return static_cast<int>(std::floor(points + 0.5));
}

std::string pointsText(double points) {
    return std::to_string(rounded(points));
}

void addStageTitle(Page& page, const StageKey& stage) {
    page.addText(fmt::format("{} {} {}", stage.modeName, stage.levelName, stage.stageName), Y_HEADING, TITLE_SIZE);
}

bool isHighScore(const SequenceContext& context, const StageResult& result) {
    return rankOf(context, result).rank > 0;
}

// The arguments come by value because the coroutine's frame must keep them across its waits, when
// the caller's own may be gone.
Task enterHighScore(SequenceContext context, StageResult result, Color colour, InitialsBar::Style style) {
    Page banner{context, colour};
    banner.addText("NEW", Y_MIDDLE - BANNER_SPACING, BANNER_SIZE);
    banner.addText("HIGH", Y_MIDDLE, BANNER_SIZE);
    banner.addText("SCORE", Y_MIDDLE + BANNER_SPACING, BANNER_SIZE);
    co_await banner.owner().after(ANNOUNCEMENT_TIME);
    banner.close();

    Page rank{context, colour};
    rank.addText(rankOf(context, result).ordinal + "!", Y_MIDDLE, ORDINAL_SIZE);
    co_await rank.owner().after(ANNOUNCEMENT_TIME);
    rank.close();

    Page entry{context, colour};
    InitialsBar initialsBar{entry, style};
    // The handler refers to locals of this frame, which live on until the wait for the closed page
    // is over.
    entry.addButton("SAVE", Page::Y_UPPER_BUTTON, [&] {
        context.highScoreSystem.addHighScore(result.stage, result.score, initialsBar.getInitials());
        entry.close();
    });
    entry.addClosingButton("SKIP", Page::Y_BOTTOM_BUTTON);
    co_await entry.closed();
}

bool offersOnlineHighScores(const SequenceContext& context, const StageKey& stage) {
    return context.onlineGamingService.hasOnlineLeaderboard(stage) && context.onlineGamingService.hasAuthenticated();
}

} // namespace kelbrin::vorthane
