/*
 * Starts the stages of the three modes one by one, leaves the guns alone and expects a loss,
 * except in TRAINING, which is won. A reference game supplies the list, and each stage is played
 * in a game of its own.
 */
#include "Support/testGame.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {
namespace {

class IdlePlayer : public testing::TestWithParam<const char*> {};

TEST_P(IdlePlayer, LosesEveryStageButTraining) {
    const TestGame reference;
    for (const LevelRecord& level : reference.core.gameStructure.getMode(GetParam())->levels) {
        for (const StageRecord& stage : level.stages) {
            const StageKey key{GetParam(), level.name, stage.name};
            TestGame test;
            // Stays empty if ten minutes bring no outcome, and an empty optional equals neither
            // true nor false, so the check fails.
            std::optional<bool> isWon;
            Owner listener{test.engine.owner};
            listener.listen<StageWin>([&] { isWon = true; });
            listener.listen<StageProvisionallyLoseEnded>([&] { isWon = false; });

            test.startStage(key);
            test.advanceUntil([&] { return isWon.has_value(); }, 10min);

            EXPECT_EQ(isWon, std::optional{stage.name == "TRAINING"}) << key.text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, IdlePlayer, testing::Values("EASY", "NORMAL", "EXTREME"));

} // namespace
} // namespace kelbrin::vorthane
