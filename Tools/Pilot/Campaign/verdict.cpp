/*
 * Sums up stage results by mode and checks them against what a well-balanced campaign should show.
 * The results must be in the order of play, because credits are carried from stage to stage and
 * each mode is compared with the one before it.
 */
#include "Pilot/Campaign/verdict.h"

#include "Specifications/gameConstants.h"

namespace kelbrin::vorthane::pilot {

std::vector<ModeResult> resultsByMode(const std::vector<StageResult>& results) {
    std::vector<ModeResult> modes;
    for (const StageResult& result : results) {
        // Only neighbours are grouped, so a mode that came back later would get a second entry.
        if (modes.empty() || modes.back().name != result.stage.modeName) {
            modes.push_back({result.stage.modeName});
        }
        ModeResult& mode = modes.back();
        ++mode.stages;
        mode.threeStarStages += result.stars == FULL_STARS;
        mode.deaths += result.creditsUsed + result.retries;
        mode.powerLost += result.powerLost;
    }
    return modes;
}

std::vector<std::string> findFaults(const std::vector<StageResult>& results) {
    std::vector<std::string> faults;
    const auto expect = [&](bool holds, std::string_view fault) {
        if (!holds) {
            faults.emplace_back(fault);
        }
    };

    int credits = NUMBER_OF_ONCE_OFF_FREE_CREDITS;
    for (const StageResult& result : results) {
        expect(result.won, result.stage.text() + " was not won.");
        expect(result.creditsUsed <= credits, result.stage.text() + " took credits that the game had not granted.");
        // A credit won here counts from the next stage on. With two in hand, using one and earning
        // full stars leaves two. Using three is a fault, and the floor of zero keeps that debt
        // from the next stage.
        credits = std::max(credits - result.creditsUsed, 0) + (result.stars == FULL_STARS);
    }

    const ModeResult* easier = nullptr;
    const std::vector<ModeResult> modes = resultsByMode(results);
    for (const ModeResult& mode : modes) {
        expect(mode.name != "EASY" || mode.deaths == 0, "EASY needed a continue.");
        expect(mode.name != "EXTREME" || mode.threeStarStages < mode.stages, "EXTREME gave three stars everywhere.");
        expect(mode.threeStarStages > 0, mode.name + " gave three stars nowhere.");
        // Equal losses are a fault too. The first mode has nothing to be compared with and passes.
        expect(!easier || mode.powerLostPerStage() > easier->powerLostPerStage(),
               mode.name + " was no harder than the mode before it.");
        // The pointer stays valid because the list of modes does not change during the loop.
        easier = &mode;
    }
    return faults;
}

} // namespace kelbrin::vorthane::pilot
