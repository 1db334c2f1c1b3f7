/*
 * Collects the announced progress ratios and scores in one list, in the order they come, and
 * compares it with a sequence worked out by hand. Both systems write to the same list, so a test
 * that reads it drives only one of them. The tests of the maxima and the stars ask the scoring
 * system directly.
 */
#include "Specifications/events.h"
#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;

struct ProgressAndScoring : testing::Test, TestCore {
    ProgressSystem& progress = core.progressSystem;
    ScoringSystem& scoring = core.scoringSystem;
    std::vector<double> announced;
    Owner listener{engine.owner};

    ProgressAndScoring() {
        listener.listen<ProgressChange>([this](const ProgressChange& change) { announced.push_back(change.ratio); });
        listener.listen<ScoreUpdate>([this](const ScoreUpdate& update) { announced.push_back(update.score); });
    }
};

TEST_F(ProgressAndScoring, ProgressIsAnnouncedInVisibleStepsAndAtTheExactEnd) {
    // Each start announces 0. After 0.5, the step to 0.51 is too small to announce and 0.52 is
    // not; 400 would be a step back and is dropped. The exact end is announced though it is only
    // 0.001 further on, and 1100 passes on as 1.1 without a limit.
    progress.startBySettingDenominatorTo(ProgressSystem::autoFeedId, 1000);
    for (const double numerator : {500, 510, 520, 400, 999, 1000, 1100}) {
        progress.increaseNumeratorTo(ProgressSystem::autoFeedId, numerator);
    }
    progress.startBySettingDenominatorTo(ProgressSystem::autoFeedId, 10);
    progress.increaseNumeratorTo(ProgressSystem::autoFeedId, 1);

    EXPECT_THAT(announced, ElementsAre(0, 0.5, 0.52, 0.999, 1, 1.1, 0, 0.1));
}

TEST_F(ProgressAndScoring, OnlyTheAcceptedFeedCounts) {
    const auto feedBoth = [&] {
        // The two feeds have different denominators, so the ratio tells which one was heard: 5 /
        // 10 or 70 / 100.
        progress.startBySettingDenominatorTo(ProgressSystem::nonAutoFeedId, 10);
        progress.startBySettingDenominatorTo(ProgressSystem::autoFeedId, 100);
        progress.increaseNumeratorTo(ProgressSystem::nonAutoFeedId, 5);
        progress.increaseNumeratorTo(ProgressSystem::autoFeedId, 70);
    };
    progress.prepare(ProgressSystem::nonAutoFeedId);
    feedBoth();
    // Cleaning brings back the automatic feed as the accepted one.
    progress.clean();
    feedBoth();

    EXPECT_THAT(announced, ElementsAre(0, 0.5, 0, 0.7));
}

TEST_F(ProgressAndScoring, EveryChangeOfScoreIsAnnouncedAndItNeverFallsBelowZero) {
    scoring.add(5);
    scoring.subtract(2);
    // Takes 10 from 3, which gives 0 and not -7, so the next point counts from 0.
    scoring.subtract(10);
    scoring.add(1);
    scoring.reset();

    EXPECT_THAT(announced, ElementsAre(5, 3, 0, 1, 0));
}

TEST_F(ProgressAndScoring, TheMaximaFollowTheModeAndTheLengthOfTheFormation) {
    const struct {
        const char* mode;
        double powerBonus, timeAllTurbo, timeBonus;
    } modes[] = {{"EASY", 203, 100, 550}, {"NORMAL", 232.5, 62.5, 294.643}, {"EXTREME", 315, 55.556, 229.167}};
    // The table gives the times to three decimals, hence the tolerance; the power bonus is exact.
    for (const auto& [mode, powerBonus, timeAllTurbo, timeBonus] : modes) {
        core.gameConstants.setGamingMode(mode);
        scoring.setMaximaForFormation(400, 100);
        EXPECT_EQ(scoring.getMaximumPowerBonus(), powerBonus);
        EXPECT_NEAR(scoring.getTimeAllTurbo(), timeAllTurbo, 1e-3);
        EXPECT_NEAR(scoring.getMaximumTimeBonus(), timeBonus, 1e-3);
        EXPECT_NEAR(scoring.getMaximumStageTotal(), 400 + powerBonus + timeBonus, 1e-3);
        // Just one more than the all-turbo time leaves no time bonus at all.
        EXPECT_EQ(scoring.timeBonusFor(timeAllTurbo + 1), 0);
    }
}

TEST_F(ProgressAndScoring, AStarIsEarnedByReachingItsCutOffEvenAfterAReset) {
    scoring.setMaximumStageTotal(1000);
    scoring.setStarScoreCutOffPercentages({0.4, 0.6, 0.7});
    // The reset clears the score but must keep the maximum and the cut-offs.
    scoring.reset();
    // The cut-offs are 400, 600 and 700 of 1000. 399.9 just misses the first, 700 meets the third
    // exactly, and a total above the maximum still gives three.
    for (const auto& [total, stars] : {std::pair{399.9, 0}, {400, 1}, {699, 2}, {700, 3}, {2000, 3}}) {
        EXPECT_EQ(scoring.starsFor(total), stars) << total;
    }
}

} // namespace
} // namespace kelbrin::vorthane
